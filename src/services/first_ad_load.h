#pragma once
// Whether the ad layer's first loading attempt has finished; the loading screen leaves early once
// it has. The ad layer installs its own source; until then a stand-in reports it finished at once.
#include <memory>

namespace Brasswick {

class FirstAdLoad {
public:
    virtual ~FirstAdLoad() = default;
    virtual bool Finished() const = 0;
};

namespace FirstAdLoadSource {
// The installed source (the stand-in when none is).
const FirstAdLoad& Current();
// Null puts the stand-in back.
void Use(std::shared_ptr<FirstAdLoad> source);
}  // namespace FirstAdLoadSource

}  // namespace Brasswick
