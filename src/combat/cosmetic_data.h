#pragma once
// What a squad member wears: body material id and hat id (as stored: -1 for no hat).
namespace Brasswick {

struct CosmeticData {
    int MaterialID = 0;
    int HatID = -1;
};

}  // namespace Brasswick
