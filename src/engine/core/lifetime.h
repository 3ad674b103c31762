#pragma once

#include <memory>
#include <stdexcept>

namespace fornelo {

/// Tells whether an Owner still lives. It may outlive the owner.
class Lifetime {
public:
    /// A lifetime that is over already.
    Lifetime() = default;

    bool alive() const { return alive_ && *alive_; }

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

/// What timers, tweens, listeners and requests are bound to: they end when it ends.
/// Derive from it, or keep one as a member.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { end_life(); }

    bool alive() const { return *alive_; }
    Lifetime lifetime() const { return Lifetime(alive_); }

protected:
    /// Ends everything that is bound to this owner, ahead of its destruction.
    void end_life() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A reference to an Owner that can be asked whether its object still lives.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& object) : object_(&object), lifetime_(object.lifetime()) {}

    /// Null once the object is gone.
    T* get() const { return lifetime_.alive() ? object_ : nullptr; }
    explicit operator bool() const { return lifetime_.alive(); }

    /// Throws when the object is gone, so that a slip is an error report and not a crash.
    T& operator*() const {
        if (!lifetime_.alive()) {
            throw std::logic_error("use of a handle whose object is gone");
        }
        return *object_;
    }
    T* operator->() const { return &**this; }

    /// Removes the display object if it is still there.
    void remove() const {
        if (T* object = get()) {
            object->remove();
        }
    }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

}  // namespace fornelo
