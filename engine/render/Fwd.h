#pragma once
// Forward declarations of the render module.
namespace engine::render {
struct Color;
struct RectF;
struct RectI;
class Texture;
struct Sprite;
class TextureAtlas;
class Renderer;
class SdlRenderer;
class NullRenderer;
class Camera;
class SpriteRenderer;
class TileMapRenderer;
class RenderSystem;
class FontCache;
} // namespace engine::render
