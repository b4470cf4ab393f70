#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace vr {

// The text of a note. Most entries and every check point of a timeline have
// none, so an empty note is one null pointer: no storage and nothing to copy
// or free, which keeps the records of a long timeline small.
class NoteText {
public:
    NoteText() = default;
    explicit NoteText(std::string text) { *this = std::move(text); }
    NoteText(const NoteText& other)
        : m_text(other.m_text ? std::make_unique<std::string>(*other.m_text) : nullptr) {}
    NoteText(NoteText&&) noexcept = default;
    ~NoteText() = default;

    NoteText& operator=(const NoteText& other) {
        if (this == &other)
            return *this;
        if (!other.m_text)
            m_text.reset();
        else if (m_text)
            *m_text = *other.m_text;
        else
            m_text = std::make_unique<std::string>(*other.m_text);
        return *this;
    }
    NoteText& operator=(NoteText&&) noexcept = default;
    NoteText& operator=(std::string text) {
        // Held only when there is text, so that empty() is a null test.
        if (text.empty())
            m_text.reset();
        else if (m_text)
            *m_text = std::move(text);
        else
            m_text = std::make_unique<std::string>(std::move(text));
        return *this;
    }

    const std::string& Str() const { return m_text ? *m_text : Empty(); }
    operator const std::string&() const { return Str(); }
    bool empty() const { return !m_text; }
    std::size_t size() const { return m_text ? m_text->size() : 0; }
    void clear() { m_text.reset(); }

    friend bool operator==(const NoteText& a, const NoteText& b) { return a.Str() == b.Str(); }
    friend bool operator==(const NoteText& a, std::string_view b) { return a.Str() == b; }

private:
    static const std::string& Empty() {
        static const std::string empty;
        return empty;
    }
    std::unique_ptr<std::string> m_text;
};

} // namespace vr
