#include "core/json/json_extensions.h"

#include "core/toolkit/base64.h"
#include "engine/render/texture.h"

namespace core {

JSONObjectPtr JSONExtensions::ToJSONSecure(const std::shared_ptr<const JSONBasedClass>& record) {
    return record ? record->ToJSON() : JSONObject::Create();
}

JSONObjectPtr JSONExtensions::Fuse(const std::vector<JSONObjectPtr>& objects) {
    const JSONObjectPtr fused = JSONObject::Create();
    for (const JSONObjectPtr& object : objects) {
        for (const auto& [key, member] : object->Members()) fused->Add(key, member);
    }
    return fused;
}

JSONObjectPtr JSONExtensions::Merge(const JSONObjectPtr& base, const JSONObjectPtr& added, bool replace) {
    for (const auto& [key, member] : added->Members()) {
        const JSON present = base[key];
        if (present->IsObject() && member->IsObject()) {
            base->Set(key, Merge(present->AsObject(), member->AsObject(), replace));
        } else if (!present || replace) {
            base->Set(key, member);
        } else if (present->IsArray() && member->IsArray()) {
            Merge(present->AsArray(), member->AsArray(), false);
        }
    }
    return base;
}

JSONArrayPtr JSONExtensions::Merge(const JSONArrayPtr& base, const JSONArrayPtr& added, bool replace) {
    int position = 0;
    for (const JSON& item : added->Children()) {
        if (const JSON present = base[position]; present->IsObject() && item->IsObject()) {
            base->Set(position, Merge(present->AsObject(), item->AsObject(), replace));
        } else if (replace) {
            base->Set(position, item);
        } else {
            base->Add(item);
        }
        ++position;
    }
    return base;
}

JSONObjectPtr JSONExtensions::ConvertToJSON(Texture& texture) {
    return JSONObject::Create(
        {{"width", texture.Width()}, {"height", texture.Height()}, {"texture", ToBase64(texture.EncodePng())}});
}

Ref<Texture> JSONExtensions::ConvertToTexture2D(const JSONObjectPtr& json) {
    // The picture brings its own size.
    std::optional<Pixmap> picture = Pixmap::Decode(FromBase64(json["texture"].ToText()));
    return picture ? Texture::Create(std::move(*picture)) : nullptr;
}

}  // namespace core
