/*
 * Adds the numeric bridge and the concrete widget classes to the type registry in one call.
 */
#include "devtools/widgets/register_types.h"

#include "devtools/widgets/bool_serialization.h"
#include "devtools/widgets/enum_serialization.h"
#include "devtools/widgets/numerics_serialization.h"
#include "devtools/widgets/string_serialization.h"
#include "devtools/widgets/unknown_serialization.h"
#include "devtools/widgets/vector_serialization.h"
#include "engine/types/type_registry.h"

namespace devtools {

// The numeric template and its abstract base aren't listed; the Describe functions name them as
// bases. A new widget has to be added here by hand, as NUMERIC_WIDGET only describes a class.
void RegisterWidgetsTypes(TypeRegistry& types) {
    types.Add<NumericsSerializationBridge, ByteSerialization, SbyteSerialization, ShortSerialization,
              UshortSerialization, IntSerialization, UintSerialization, LongSerialization, UlongSerialization,
              FloatSerialization, DoubleSerialization, DecimalSerialization>();
    types.Add<BoolSerialization, EnumSerialization, StringSerialization, UnknownSerialization, Vector2Serialization,
              Vector3Serialization>();
}

}  // namespace devtools
