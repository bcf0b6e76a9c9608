#pragma once

#include <string>

#include "devtools/widgets/type_serialization.h"

namespace engine {
class InputField;
}

namespace devtools {

/// Two inputs for a 2D vector. An edit keeps the member's other component as it is now, not as it is shown.
class Vector2Serialization : public TypeSerialization {
public:
    static void Describe(Type<Vector2Serialization>& type);

    void DisplayValue(const std::any& value) override;
    void SetReadOnly(bool readOnly) override;
    void OnInputXChanged(const std::string& text) { Edit(0, text); }
    void OnInputYChanged(const std::string& text) { Edit(1, text); }

    Ref<InputField> inputFieldX;
    Ref<InputField> inputFieldY;

private:
    void Edit(int component, const std::string& text);
};

/// Three inputs for a 3D vector.
class Vector3Serialization : public TypeSerialization {
public:
    static void Describe(Type<Vector3Serialization>& type);

    void DisplayValue(const std::any& value) override;
    void SetReadOnly(bool readOnly) override;
    void OnInputXChanged(const std::string& text) { Edit(0, text); }
    void OnInputYChanged(const std::string& text) { Edit(1, text); }
    void OnInputZChanged(const std::string& text) { Edit(2, text); }

    Ref<InputField> inputFieldX;
    Ref<InputField> inputFieldY;
    Ref<InputField> inputFieldZ;

private:
    void Edit(int component, const std::string& text);
};

}  // namespace devtools
