#pragma once
// Registers the level results panel, the tutorial manager and their demo under their type names.
namespace Brasswick {

void RegisterResultsComponents();

}  // namespace Brasswick
