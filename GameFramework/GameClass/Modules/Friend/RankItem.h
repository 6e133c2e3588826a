// The ranking kinds, the query value `t` of a rankings request and the tabs of the ranking window, in tab order.
// Only kind 0 is cached.
#pragma once

enum RankItem : int {
    RankItem_Lord = 0,
    RankItem_City = 1,
    RankItem_Military = 2,
    RankItem_Alliance = 3,
    RankItem_Prayer = 4,
    RankItem_Wealth = 5,
    RankItem_Arena = 6,
};
