// The kind of a hammer and of the egg it smashes in the golden-egg lottery; the server sends and takes it as an
// int32, so the enum holds any int.
#pragma once

enum EggType : int {
    EggType_Gold = 1,
    EggType_Jade = 2,
};
