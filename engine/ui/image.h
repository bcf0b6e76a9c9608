#pragma once

#include "engine/ui/graphic.h"

namespace engine {

class Sprite;

/// `SLICED` keeps the sprite's border at its size and stretches the rest; without a border it is the same as `SIMPLE`.
enum class ImageType { SIMPLE, SLICED, FILLED };
/// Where a filled image starts. `RADIAL` goes clockwise from the top.
enum class FillMethod { LEFT, RIGHT, BOTTOM, TOP, RADIAL };
void Describe(EnumType<ImageType>& type);
void Describe(EnumType<FillMethod>& type);

/// A tinted sprite; without a sprite, a plain rectangle.
class Image : public Graphic {
public:
    static void Describe(Type<Image>& type);

    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(const Ref<Sprite>& value);
    void SetImageType(ImageType value) { imageType = value; }
    /// From 0 for full colour to 1 for grey.
    float GrayscaleAmount() const { return grayscaleAmount; }
    void SetGrayscaleAmount(float value) { grayscaleAmount = Clamp01(value); }

    float PreferredSize(Axis axis) const override;
    void Paint(Painter& painter, const Rect& rect) const override;

private:
    Ref<Sprite> sprite;
    ImageType imageType = ImageType::SLICED;
    /// Scales a sliced border.
    float borderScale = 1;
    FillMethod fillMethod = FillMethod::LEFT;
    float fillAmount = 1;
    float grayscaleAmount = 0;
    bool preserveAspect = false;
};

}  // namespace engine
