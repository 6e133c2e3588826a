// A progress display over a sprite. Headless it keeps the sprite (retained, drawn by the timer rather than
// being its child), the type, the percentage (0 … 100), and for bars the midpoint and the change rate, from
// which `getBarRect` says which part of the sprite shows: along each axis a span of (1 − rate) + rate ×
// percentage / 100 of the sprite, centred on the midpoint and slid back inside the sprite where it would leave
// it. So midpoint (0, 0.5) with rate (1, 0) fills from the left edge: at 50 % the left half shows, at full
// height. A radial timer shows the share `percentage` of a turn clockwise from the top. The timer's content
// size is the sprite's; colour and opacity go to the sprite.
#pragma once

#include "Engine/Node.h"

namespace engine {

class Sprite;

enum class ProgressTimerType { Radial = 0, Bar = 1 };

class ProgressTimer : public Node {
public:
    ProgressTimer();
    ~ProgressTimer() override;
    // Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return m_sprite; }
    void setType(ProgressTimerType type) { m_type = type; }
    ProgressTimerType getType() const { return m_type; }
    // Kept within 0 … 100.
    void setPercentage(float percentage);
    float getPercentage() const { return m_percentage; }
    // Both kept within 0 … 1 on each axis.
    void setMidpoint(const Point& midpoint);
    const Point& getMidpoint() const { return m_midpoint; }
    void setBarChangeRate(const Point& rate);
    const Point& getBarChangeRate() const { return m_barChangeRate; }

    // The shown part of a bar, in the timer's space (the whole sprite for a radial timer).
    Rect getBarRect() const;

    void setColor(const Color3B& color) override;
    const Color3B& getColor() const override;
    void setOpacity(unsigned char opacity) override;
    unsigned char getOpacity() const override;
    void dumpDetails(std::string& out) const override;

private:
    Sprite* m_sprite = nullptr;
    ProgressTimerType m_type = ProgressTimerType::Radial;
    float m_percentage = 0;
    Point m_midpoint{0.5f, 0.5f};
    Point m_barChangeRate{1, 1};
};

} // namespace engine
