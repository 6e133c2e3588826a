// One medal-shop entry: the goods (or prize) id, how many, and the price in team-fight medals.
#pragma once

struct PointReward {
    int goodsID = 0;
    int count = 0;
    int price = 0;
    PointReward() = default;
    PointReward(int goods, int aCount, int aPrice) : goodsID(goods), count(aCount), price(aPrice) {}
};
