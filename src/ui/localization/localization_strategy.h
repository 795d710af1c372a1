/*
 * Gives one interface to two kinds of text component, so that a caller can change text, font, size
 * and alignment without knowing which kind it holds. The base class writes the last three straight
 * into the TextStyle that a subclass returns from Style(), and just the text itself has a virtual
 * setter.
 */
#pragma once

#include "data/prelude.h"
#include "engine/canvas/label.h"
#include "engine/text/text_mesh.h"

namespace pelmora {

/// How LocalizedText changes whichever kind of text its object shows.
class LocalizationStrategy {
public:
    virtual ~LocalizationStrategy() = default;

    virtual void SetText(const std::string& text) = 0;
    // Keeps the address and makes no copy, so the font must outlive the text that is drawn with
    // it.
    void SetFont(const Font& font) { Style().font = &font; }
    void SetFontSize(int fontSize) { Style().size = static_cast<float>(fontSize); }
    void SetAlignment(TextAlignment alignment) { Style().alignment = alignment; }
    TextAlignment GetAlignment() { return Style().alignment; }

private:
    virtual TextStyle& Style() = 0;
};

class LocalizedUIText final : public LocalizationStrategy {
public:
    explicit LocalizedUIText(Label& label) : mText(label) {}

    void SetText(const std::string& text) override { mText.SetText(text); }

private:
    TextStyle& Style() override { return mText.style; }

    // A reference, so the strategy must not be used once its label is gone.
    Label& mText;
};

class LocalizedTextMesh final : public LocalizationStrategy {
public:
    explicit LocalizedTextMesh(TextMesh& mesh) : mTextMesh(mesh) {}

    void SetText(const std::string& text) override { mTextMesh.text = text; }

private:
    TextStyle& Style() override { return mTextMesh.style; }

    TextMesh& mTextMesh;
};

}  // namespace pelmora
