#pragma once

#include <functional>
#include <map>
#include <memory>

#include "engine/display/image.h"
#include "engine/render/picture_budget.h"
#include "lib_ads/house_ads/creative.h"
#include "lib_ads/house_ads/element_effects.h"
#include "lib_ads/house_ads/layout_template.h"
#include "toolkit/lib_object.h"
#include "toolkit/parental_gate.h"

namespace fornelo {

/// The room that a house ad has: the whole screen, in portrait only as high as its safe area.
Size creative_extent(const Frame& frame);

/// The centre of that room, in content units: where the view is shown.
Vec2 creative_centre(const Frame& frame);

/// One creative, drawn from its cached images as its template says. It holds the keys while it
/// lives. It lies around its parent's origin, which must be where it is shown: a child must be
/// able to see and reach its close button there, else it adds one of its own.
class CreativeView : public ManagedObject {
public:
    CreativeView(Parent parent, const Frame& frame, ParentalGate& parental_gate, Creative creative,
                 const LayoutTemplate& layout);

    /// Tells `on_close`, then removes the view. Closing twice counts once.
    void close(bool clicked);

    std::function<void(bool clicked)> on_close;

private:
    void build_item(const TemplateItem& item, int idx, const std::vector<Box>& blocks);
    void bound_the_drawing();

    /// Shows the spare close until one of the template's has shown that a child can see and
    /// reach it; for good when none can.
    void keep_a_way_out();
    void add_spare_close(const Box& room);
    void look_at(const std::vector<Handle<Image>>& closes);
    bool is_close(const DisplayObject* element) const;
    bool is_blurred(const Image& image) const;
    bool is_coming(const Image& image) const;
    Group& prepare_parent(const TemplateItem& item);
    DisplayObject* make_element(const TemplateItem& item, Group& parent);
    DisplayObject* make_image(const TemplateItem& item, Group& parent, Size size);
    DisplayObject* make_rect(const TemplateItem& item, Group& parent, Size size);
    DisplayObject* make_rating(const TemplateItem& item, Group& parent);
    DisplayObject* find_controlled(const TemplateItem& item) const;
    void position_element(DisplayObject& element, const TemplateItem& item,
                          const std::vector<Box>& blocks) const;
    std::shared_ptr<Texture> picture(const std::string& file, double blur);

    void on_element_touch(DisplayObject& element, TemplateItem::Touch role,
                          const TouchEvent& touch);
    void on_key(const KeyEvent& key);
    void open_store();

    ParentalGate& parental_gate_;
    const Creative creative_;
    const Size extent_ = creative_extent(frame());
    Logger log_ = frame().logger("LIB_ADS_MIVORA");
    PictureBudget pictures_;
    std::vector<Handle<Image>> closes_;                           ///< The template's close buttons.
    std::vector<Handle<Image>> blurred_;                          ///< Pictures drawn blurred.
    std::vector<std::pair<Handle<Image>, SoftRect>> soft_rects_;  ///< Made once all is built.
    std::shared_ptr<Texture> blank_;  ///< What a soft rectangle draws until its own texture comes.
    Handle<Image> spare_close_;
    TaskSlot looking_;  ///< At the template's close buttons, each frame until one is seen.
    int rating_badges_ = 0;
    std::size_t left_out_ = 0;  ///< Elements that would make it too slow to draw.
    bool back_button_enabled_ = false;
    bool closing_ = false;
};

}  // namespace fornelo
