#pragma once
namespace Brasswick {
// Registers ManagerSpine and the engine's skeleton components for documents.
void RegisterSpineComponents();
}
