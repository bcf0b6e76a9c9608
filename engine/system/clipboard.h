#pragma once

#include <string>

#include "engine/scene/ref.h"

namespace engine {

/// The device's clipboard. Without a window the text is only kept in memory.
class Clipboard {
public:
    class Provider {
    public:
        virtual ~Provider() = default;
        virtual std::string ClipboardText() const = 0;
        virtual void SetClipboardText(const std::string& text) = 0;
    };

    static std::string Text();
    static void SetText(const std::string& text);
    static void SetProvider(const Ref<Provider>& provider);
};

}  // namespace engine
