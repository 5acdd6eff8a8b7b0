#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace quillbarn {

enum class LoremMode { kParagraphs, kSentences, kWords };

// The mode of an option value: "paragraphs", "sentences" or "words".
std::optional<LoremMode> loremModeNamed(std::string_view name);

// A number in [0, 1) from an ordinary uniform generator; tests hand in numbers of their choice.
using UniformDraw = std::function<double()>;

// A uniform generator seeded afresh from the system.
UniformDraw seededUniformDraw();

// `count` words, sentences or paragraphs of words drawn from the Latin word list. Sentences hold
// 8 to 19 words, start with a capital letter and end with "."; paragraphs hold 3 to 6 sentences
// and are separated by an empty line. Draws are made in reading order: a paragraph's sentence
// count, then each sentence's word count followed by its words.
std::string generateLorem(LoremMode mode, int count, const UniformDraw& uniform);

}  // namespace quillbarn
