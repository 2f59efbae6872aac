#pragma once
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

#include <string>

namespace engine::assets {
template <class T> class ComponentType;
}

namespace engine::render {

/// Draws a sprite at its node: the pivot on the node's position, turned with the node, sized by the
/// sprite's pixels per unit times the node's scale. A negative scale on an axis mirrors the picture,
/// as do the flip flags.
class SpriteRenderer : public Drawable {
public:
    const Sprite& GetSprite() const { return _sprite; }
    void SetSprite(const Sprite& sprite) { _sprite = sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite ? *sprite : Sprite{}; }
    void ClearSprite() { _sprite = Sprite{}; }

    /// Multiplied into the pixels; alpha fades the sprite.
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    bool FlipX() const { return _flipX; }
    bool FlipY() const { return _flipY; }
    void SetFlipX(bool flip) { _flipX = flip; }
    void SetFlipY(bool flip) { _flipY = flip; }

    /// The quad this sprite draws with this camera; false if it has nothing to draw or is off screen.
    bool ComputeQuad(const Camera& camera, struct DrawQuad& quad) const;
    void Draw(Renderer& renderer, const Camera& camera) const override;
    bool CoversView(const Camera& camera) const override;

    /// The sprite content names; looked up through the render system's sprite source when created.
    const std::string& SpriteName() const { return _spriteName; }
    void OnCreated() override;
    static void DescribeFields(assets::ComponentType<SpriteRenderer>& type);

private:
    Sprite _sprite;
    std::string _spriteName;
    Color _color = Color::White();
    bool _flipX = false;
    bool _flipY = false;
};

} // namespace engine::render
