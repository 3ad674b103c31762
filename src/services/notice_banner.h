#pragma once

#include "services/notice_config.h"
#include "toolkit/lib_object.h"
#include "toolkit/toolkit.h"

namespace fornelo {

/// The dark strip that shows the privacy notice. It stays above everything, in the ad banner's
/// stead, until it is closed or its time is up.
class NoticeBanner : public ManagedObject {
public:
    struct Callbacks {
        Callback on_shown;  ///< It has faded in.
        Callback on_gone;   ///< It is being destroyed, for whatever reason.
    };

    NoticeBanner(Parent parent, const Toolkit& toolkit, NoticeConfig config, Callbacks callbacks);

private:
    void on_destroy() override;

    Size strip_size() const;
    void place();
    void add_strip();
    void add_close_button();
    void add_lines();
    void close();

    const Toolkit& toolkit_;
    const Layout& layout_ = toolkit_.frame.layout;
    const NoticeConfig config_;
    const Callback on_gone_;
    bool clicked_ = false;
};

}  // namespace fornelo
