#include "levels/register_bonus.h"

#include "engine/core/component_registry.h"
#include "levels/manager_pile.h"
#include "levels/pile.h"
#include "levels/pile_level.h"

namespace Brasswick {

void RegisterBonusComponents() {
    using engine::ComponentRegistry::Register;
    // Here rather than with the other level parts: its pool names the complete pile type.
    Register<ManagerPile>("ManagerPile");
    Register<Pile>("Pile");
    Register<PileLevel>("PileLevel");
}

}  // namespace Brasswick
