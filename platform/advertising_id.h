#pragma once

#include <string>

#include "platform/layer.h"

namespace platform {

/// The device's advertising id, from our Android class. A desktop has none.
class AdvertisingId {
public:
    static constexpr const char* RETRIEVER = "com.tarvex.idfanative.IdfaRetriever";

    /// Empty when the user has none or has withheld it. Throws `AndroidError` when the class cannot be asked.
    static std::string Retrieve();
};

}  // namespace platform
