/*
 * Builds a cached creative on the screen as its template says, and ends it on a close button, the
 * back key or the way to the store. The constructor's order matters: first layers and blocks, then
 * the items, then the bound on what is drawn, and last the search for a close button that works.
 * Built parts are found by name in `layers`, `groups` and `items`, where later control items look
 * for them. `closes_`, `blurred_` and `soft_rects_` fill up during the build and are judged after
 * it.
 */
#include "lib_ads/house_ads/creative_view.h"

#include <cmath>

#include "engine/display/shapes.h"
#include "engine/engine.h"
#include "frame/server_names.h"
#include "lib_ads/house_ads/drawn_area.h"
#include "lib_ads/house_ads/element_effects.h"
#include "lib_ads/house_ads/rating_badge.h"
#include "lib_ads/house_ads/way_out.h"

namespace fornelo {

namespace {

constexpr auto spare_close_image = "cross_icon/xp_cancel.png";
constexpr Size spare_close_size{44, 44};
constexpr Vec2 spare_close_margin{7, 6};  ///< From the top right corner of the room.
constexpr double clip_margin = 1;
constexpr Millis back_button_delay = 1000;
constexpr double max_blur = 512;
constexpr double hd_density = 2;

/// Past this much drawn over its whole box, a frame of the view would be slow on a phone without
/// a graphics card: parts drawn later are left out.
constexpr double max_drawn_screens = 6;

/// A creative has one rating, so more badges are a hostile template's, each text a texture.
constexpr int max_rating_badges = 4;

/// The pixels that so many content units take, up to a texture's longest side.
int texture_side(double units, double scale) {
    // The clamp comes before the cast, so a huge value cannot overflow the int. 10.2 units at
    // scale 2 are 20.4 and take 21 pixels; a negative length takes 0; an infinite one or a NaN
    // counts as 4096.
    constexpr double longest = 4096;
    const double pixels = std::ceil(units * scale);
    return std::isfinite(pixels) ? int(std::clamp(pixels, 0.0, longest)) : int(longest);
}

template <class T>
T* find_in(const std::map<std::string, Handle<T>>& collection, const std::string& key) {
    // Looks without inserting, so an unknown name from a template leaves the map as it was.
    const auto found = collection.find(key);
    return found == collection.end() ? nullptr : found->second.get();
}

}  // namespace

namespace {

/// In content units: the whole screen, in portrait only as high as its safe area.
Box creative_room(const Frame& frame) {
    const Screen& screen = frame.runtime.screen;
    // Any other orientation counts as portrait: left and right come from the visible screen, top
    // and bottom from the safe area.
    if (frame.mivora_settings.orientation == "landscape") {
        return screen.visible();
    }
    const Box safe = screen.safe_area();
    return {screen.visible().left, safe.top, screen.visible().right, safe.bottom};
}

}  // namespace

Size creative_extent(const Frame& frame) {
    return creative_room(frame).size();
}

Vec2 creative_centre(const Frame& frame) {
    return creative_room(frame).centre();
}

// Members are initialised in the order of their declaration. `log_` must stay ahead of
// `pictures_`, whose callback writes to it, and `extent_` ahead of the constructor's body, which
// sizes the clip and the blocks by it.
CreativeView::CreativeView(Parent parent, const Frame& frame, ParentalGate& parental_gate,
                           Creative creative, const LayoutTemplate& layout)
    : ManagedObject(parent, frame),
      parental_gate_(parental_gate),
      creative_(std::move(creative)),
      pictures_(engine().textures, engine().screen, [this](const std::string& file) {
          log_("{} left out: the ad holds all the pictures it may", file);
      }) {
    clip = Box::around({}, extent_).grown(clip_margin).size();
    // These exist before the first item, so a control can aim at them at once. Layers with other
    // names are added when an item first asks for them.
    for (const char* name : {"back", "main", "front"}) {
        add_layer(name);
    }
    const std::vector<Box> blocks = compute_blocks(layout.blocks, extent_);
    // Counts from 1 and goes up for items that build nothing too, so a control's `object_id` is
    // the place in the template: the third item is "3" even if the second was left out.
    int idx = 0;
    for (const TemplateItem& item : layout.items) {
        build_item(item, ++idx, blocks);
    }
    // Runs after the last item, since controls may still move, hide or recolour what came before.
    // The spare close is added afterwards and so is not counted against the bound.
    bound_the_drawing();
    keep_a_way_out();
    // A notice that moves may cover a button that was free, or free one that was covered, so the
    // search starts over.
    frame.overlays.notice_moved.listen(*this, [this] { keep_a_way_out(); });

    frame.overlays.open(*this, [this](const KeyEvent& key) { on_key(key); });
    // For the first 1000 ms `on_key` ignores what it gets; the close buttons work from the start.
    after(back_button_delay, [this] {
        log_("enable back button");
        back_button_enabled_ = true;
    });
}

void CreativeView::close(bool clicked) {
    // `closing_` is set before the listener is told, so a listener that calls `close` again
    // returns here. The view is removed last and is still whole while `on_close` runs.
    if (!alive() || std::exchange(closing_, true)) {
        return;
    }
    if (on_close) {
        on_close(clicked);
    }
    remove();
}

void CreativeView::build_item(const TemplateItem& item, int idx, const std::vector<Box>& blocks) {
    // Tested before `prepare_parent`, which would already move the layer and the group. A control
    // on a layer or group around a close button does pass; `keep_a_way_out` judges the button as
    // it then stands.
    if (item.type == TemplateItem::Type::control && is_close(find_controlled(item))) {
        log_("a control aimed at a close button is left out: a close only closes");
        return;
    }
    DisplayObject* element = make_element(item, prepare_parent(item));
    if (!element) {
        return;
    }
    position_element(*element, item, blocks);
    if (const auto role = item.touch_id) {
        // The listener sits in a named slot of the element, so a control that gives an element a
        // new role replaces the old listener. It returns true for each role, so an element with
        // `block` takes the touch and does nothing with it.
        element->slot("touch") = element->on_touch([this, element, role](const TouchEvent& touch) {
            on_element_touch(*element, *role, touch);
            return true;
        });
    }
    // Comes after `position_element`, so an x or y given here replaces the computed one.
    apply_custom_params(*element, item.custom_params);
    auto* image = dynamic_cast<Image*>(element);
    // Only images count as close buttons. A plain `Rect` with this role still closes the view on a
    // touch, but does not make the spare one go away.
    if (image && item.touch_id == TemplateItem::Touch::close) {
        closes_.emplace_back(*image);
    }
    // A control's element is an existing one and gets no second name under the control's own
    // number.
    if (item.type != TemplateItem::Type::control) {
        items[std::to_string(idx)] = *element;
    } else if (image && item.blur) {
        // `make_image` applied the blur of the image's own item, so a control's blur needs the
        // picture loaded anew.
        image->set_texture(picture(image->file(), *item.blur));
    }
    // A soft rectangle is an `Image` as well and lands here, so with the close role it does not
    // pass as usable.
    if (image && item.blur.value_or(0) > 0) {
        blurred_.emplace_back(*image);
    }
    if (item.pulses) {
        animate_action_button(*element);
    }
}

void CreativeView::keep_a_way_out() {
    // May run many times in a view's life. The old watch and the old spare go first, or there
    // would be two spares and a watch with an outdated list.
    looking_.cancel();
    spare_close_.remove();
    const Box screen = engine().screen.safe_area();
    const Box room = screen.overlap(Box::around(to_content({}), *clip));
    const Overlays& overlays = frame().overlays;
    std::vector<Handle<Image>> usable;
    // A zero shift from `clear_of_notice` means that the button need not move to be free of the
    // notice.
    std::ranges::copy_if(closes_, std::back_inserter(usable), [&](const Handle<Image>& close) {
        return close && !is_blurred(*close) && is_usable_close(*close, *this, room) &&
               overlays.clear_of_notice(close->content_bounds()) == Vec2{};
    });
    add_spare_close(room);
    // No watch is started in this case, so the spare stays until the next call.
    if (usable.empty()) {
        log_("the template has no close button that a child can see and reach: adding one");
        return;
    }
    looking_ = every_frame([this, usable] { look_at(usable); });
}

void CreativeView::add_spare_close(const Box& room) {
    // With a room that ends at 320 on the right and starts at 0, the corner is 313, 6. The spare
    // hangs from it by its own top right corner and covers 269 to 313 across and 6 to 50 down.
    const Vec2 corner{room.right - spare_close_margin.x, room.top + spare_close_margin.y};
    auto& spare = add<Image>({.file = spare_close_image,
                              .size = spare_close_size,
                              .position = to_local(corner),
                              .anchor = anchors::top_right});
    // The view is never scaled: a shift on the screen is one in the view.
    spare.set_position(spare.position() + frame().overlays.clear_of_notice(spare.content_bounds()));
    spare.slot("touch") = spare.on_touch([this, &spare](const TouchEvent& touch) {
        on_element_touch(spare, TemplateItem::Touch::close, touch);
        return true;
    });
    spare_close_ = spare;
}

// Runs each frame until it can decide. One button seen is enough to take the spare away; if all
// are unseen, the spare stays and the watch ends. With one unseen and one unknown it looks again
// in the next frame. A button that is gone counts as unseen.
void CreativeView::look_at(const std::vector<Handle<Image>>& closes) {
    const auto coming = [this](const Image& image) { return is_coming(image); };
    bool undecided = false;
    for (const Handle<Image>& close : closes) {
        const Sight sight = close ? sight_of(*close, *this, coming) : Sight::unseen;
        if (sight == Sight::seen) {
            spare_close_.remove();
            // `closes` lives in the closure of the task that is cancelled here, so it must not be
            // read after this.
            looking_.cancel();
            return;
        }
        undecided = undecided || sight == Sight::unknown;
    }
    if (!undecided) {
        log_("the template has no close button that a child can see and reach: keeping its own");
        looking_.cancel();
    }
}

bool CreativeView::is_close(const DisplayObject* element) const {
    return element && std::ranges::any_of(closes_, [element](const Handle<Image>& close) {
               return close.get() == element;
           });
}

bool CreativeView::is_blurred(const Image& image) const {
    return std::ranges::any_of(blurred_,
                               [&image](const Handle<Image>& one) { return one.get() == &image; });
}

bool CreativeView::is_coming(const Image& image) const {
    // An image without a texture is not coming. The soft rectangles share the one `blank_`, so
    // comparing pointers tells which of them still wait.
    const auto& texture = image.texture();
    // A soft rectangle shows the blank texture until its own is made.
    return texture && (texture->pixels_coming() || (blank_ && texture == blank_));
}

Group& CreativeView::prepare_parent(const TemplateItem& item) {
    Group* layer = find_in(layers, item.layer);
    layer = layer ? layer : &add_layer(item.layer);
    // The position is set for each item, controls included, so the last item to name a layer or
    // group decides where all of its elements lie. A group is found by its name alone and stays in
    // the layer that it was first made in.
    layer->set_position(item.layer_position);
    if (!item.group) {
        return *layer;
    }
    Group* group = find_in(groups, *item.group);
    group = group ? group : &add_group(*item.group, item.layer);
    group->set_position(item.group_position);
    return *group;
}

DisplayObject* CreativeView::make_element(const TemplateItem& item, Group& parent) {
    const Size size{item.w.value_or(extent_.width), item.h.value_or(extent_.height)};
    switch (item.type) {
        case TemplateItem::Type::image:
            return make_image(item, parent, size);
        case TemplateItem::Type::rect:
            return make_rect(item, parent, size);
        case TemplateItem::Type::rating:
            return make_rating(item, parent);
        case TemplateItem::Type::control:
            return find_controlled(item);
        case TemplateItem::Type::other:
            break;
    }
    return nullptr;
}

DisplayObject* CreativeView::make_image(const TemplateItem& item, Group& parent, Size size) {
    const auto& assets = creative_.assets;
    // Null here, for an unknown asset, an unfit name or a picture that was not granted, makes
    // `build_item` leave the item out and go on with the next.
    if (!item.asset || !assets || !assets->contains(*item.asset)) {
        return nullptr;
    }
    const auto name = image_file_name(assets->at(*item.asset));
    if (!name) {
        return nullptr;
    }
    const std::string file = in_house_ad_cache(*name);
    const auto texture = picture(file, item.blur.value_or(0));
    return texture ? &parent.add<Image>({.file = file, .size = size, .texture = texture}) : nullptr;
}

DisplayObject* CreativeView::make_rect(const TemplateItem& item, Group& parent, Size size) {
    // Without a blur value or without an area there is nothing to soften. Otherwise a blur of 40
    // gives a radius of 40 / 2 / 2 = 10 units, and one of 1000 is first cut to 512 and gives 128.
    if (!item.blur || size.width <= 0 || size.height <= 0) {
        return &parent.add<Rect>({.size = size, .fill = item.color});
    }
    // In pixels of the "-hd" file, as for a picture.
    const double radius = std::min(*item.blur, max_blur) / 2 / hd_density;
    // Made once for all soft rectangles. The summary reads the bitmap before the call below moves
    // it away.
    if (!blank_) {
        Bitmap nothing({1, 1});
        PixelSummary summary(nothing);
        blank_ = engine().textures.from_bitmap(std::move(nothing), 1, summary);
    }
    auto& rect = parent.add<Image>({.size = size, .texture = blank_});
    // The softened texture will be white, so the tint alone gives the colour, and a later control
    // can still change it.
    rect.tint = item.color;
    // Only planned here: the pixels are paid for in `bound_the_drawing`, once it is known which
    // rectangles remain.
    soft_rects_.push_back({rect, plan_soft_rect(engine().screen, size, radius)});
    return &rect;
}

void CreativeView::bound_the_drawing() {
    const Box box = Box::around(to_content({}), *clip);
    left_out_ += bound_drawn_area(*this, box, max_drawn_screens);
    if (left_out_ > 0) {
        log_("{} parts left out: the ad draws all that it may", left_out_);
    }
    // Only what is left is worth its pixels.
    for (const auto& [rect, plan] : std::exchange(soft_rects_, {})) {
        // The handle is empty when `bound_drawn_area` has just removed the rectangle.
        if (!rect) {
            continue;
        }
        // A rectangle that gets no pixels is removed, as it would go on showing the blank texture.
        if (pictures_.take(plan.pixels, "a blurred rectangle")) {
            soften(*rect, plan);
        } else {
            rect->remove();
        }
    }
}

DisplayObject* CreativeView::make_rating(const TemplateItem& item, Group& parent) {
    // The fifth badge and later ones are dropped. The count goes up before the budget is asked, so
    // a badge refused below uses up one of the four too.
    if (++rating_badges_ > max_rating_badges) {
        ++left_out_;
        return nullptr;
    }
    auto& badge = parent.add<RatingBadge>(creative_.rating, item.rating);
    // Its text becomes a texture, which is at most as large as the badge.
    const Box box = badge.content_bounds();
    // The badge has to be built before its bounds can be measured, and is taken out again if the
    // budget refuses.
    const double scale = engine().screen.scale();
    const PixelSize pixels{texture_side(box.width(), scale), texture_side(box.height(), scale)};
    if (!pictures_.take(pixels, "a rating badge")) {
        badge.remove();
        return nullptr;
    }
    return &badge;
}

// Finds only what already exists, so a control must come after the item that it aims at. An
// unknown kind or name gives null, and the control is skipped.
DisplayObject* CreativeView::find_controlled(const TemplateItem& item) const {
    if (item.object == "layers") {
        return find_in(layers, item.object_id);
    }
    if (item.object == "groups") {
        return find_in(groups, item.object_id);
    }
    return item.object == "items" ? find_in(items, item.object_id) : nullptr;
}

void CreativeView::position_element(DisplayObject& element, const TemplateItem& item,
                                    const std::vector<Box>& blocks) const {
    // `bounds` is shifted so that the element's own origin is at zero: an origin at 100 with the
    // left edge at 80 gives a left of -20.
    const ElementShape shape{
        .placement = {element.position(), element.anchor},
        .bounds = Transform::of(-element.to_content({}))(element.content_bounds()),
        .is_group = dynamic_cast<Group*>(&element) != nullptr,
    };
    const Placement placed = place(item.placement, shape, blocks, extent_);
    element.set_position(placed.position);
    element.anchor = placed.anchor;
    // Measured after the new position and anchor are set, and relative to the view's origin,
    // around which `extent_` lies.
    if (item.fix_coords) {
        const Box in_view = Transform::of(-to_content({}))(element.content_bounds());
        element.set_position(placed.position + pull_inside(in_view, extent_));
    }
}

std::shared_ptr<Texture> CreativeView::picture(const std::string& file, double blur) {
    // Counted in pixels of the "-hd" file, the same blur would look half as wide.
    const double pixels = blur / frame().layout.sizeMultiply;
    return pictures_.load(file, Directory::documents, pixels);
}

void CreativeView::on_element_touch(DisplayObject& element, TemplateItem::Touch role,
                                    const TouchEvent& touch) {
    if (role == TemplateItem::Touch::block) {
        return;
    }
    // An end counts only for an element that took the focus when the touch began, so a finger that
    // slides in from elsewhere sets off nothing.
    if (touch.began()) {
        element.take_focus();
    } else if (touch.ended() && element.has_focus()) {
        // The focus goes back before the role acts, since closing removes the element along with
        // the view.
        element.release_focus();
        if (role == TemplateItem::Touch::close) {
            close(false);
        } else if (role == TemplateItem::Touch::action) {
            // The store is reached only through the dialog's success callback; until then the view
            // stays open.
            parental_gate_.show_dialog(*this, {.success_callback = [this] { open_store(); }});
        }
    }
}

void CreativeView::on_key(const KeyEvent& key) {
    if (!back_button_enabled_) {
        log_("back button not enabled");
        return;
    }
    log_("key pressed - phase: {}, keyName: {}", to_string(key.phase), key.keyName);
    if (is_back_key_down(key, frame().device())) {
        close(false);
    }
}

void CreativeView::open_store() {
    // Without an address nothing is opened, yet the view still closes and reports a click.
    if (!creative_.url.empty()) {
        engine().device.open_url(creative_.url);
    }
    close(true);
}

}  // namespace fornelo
