/*
 * Takes each path through three states: no entry, an entry being drawn, and a kept texture with a
 * hold count. Acquire finds a generator under the lock, runs it with the lock let go, then locks
 * again to publish the texture or erase the entry, while other callers for that path sleep on a
 * condition variable. Release only lowers the count; kept entries leave through UnloadUnused. One
 * mutex covers the generator tables, the entries and the reported paths, and messages are logged
 * outside it.
 */
#include "art/TextureCache.h"

#include <exception>

#include "engine/Log.h"

namespace art {
namespace {

// Empty segments are kept, so "a//b" gives "a", "", "b" and an empty path gives one empty part.
// The parts are views into `path`, whose characters must outlive them.
std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (;;) {
        size_t slash = path.find('/', start);
        parts.push_back(
            path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

}  // namespace

void TextureCache::Register(std::string path, Generator generator) {
    bool replaced;
    {
        std::lock_guard lock(mutex_);
        // Must come before the assignment, which creates the key.
        replaced = exact_.contains(path);
        exact_[path] = std::move(generator);
    }
    if (replaced)
        engine::Log::Warning("[TextureCache] Artwork registered again for path: " + path +
                             "; the new one wins");
}

void TextureCache::RegisterPattern(std::string pattern, PatternGenerator generator) {
    // Copies `pattern` instead of moving it: the views from Split and the error message below
    // still read it.
    Pattern p{pattern, {}, 0, std::move(generator)};
    for (std::string_view part : Split(pattern)) {
        bool opens = part.starts_with('{'), closes = part.ends_with('}');
        bool braces = part.find_first_of("{}") != std::string_view::npos;
        // The size test refuses "{}" and the inner search refuses "{a{b}"; "{name}.png" fails too,
        // as its braces don't span the segment.
        if (opens && closes && part.size() > 2 &&
            part.substr(1, part.size() - 2).find_first_of("{}") == std::string_view::npos) {
            p.segments.push_back({std::string(part.substr(1, part.size() - 2)), true});
        } else if (!braces) {
            p.segments.push_back({std::string(part), false});
            ++p.literals;
        } else {
            engine::Log::Error(
                "[TextureCache] Malformed artwork pattern (a placeholder must be a whole segment like "
                "{name}): " +
                pattern);
            return;
        }
    }
    std::lock_guard lock(mutex_);
    patterns_.push_back(std::move(p));
}

TextureCache::Generator TextureCache::FindGenerator(std::string_view path) const {
    if (auto it = exact_.find(path); it != exact_.end()) return it->second;
    std::vector<std::string_view> parts = Split(path);
    const Pattern* best = nullptr;
    PathArgs bestArgs;
    for (const auto& p : patterns_) {
        // A tie doesn't displace the earlier pattern. For "Art/Letters/b", "Art/{kind}/{name}" (1
        // literal) gives way to "Art/Letters/{letter}" (2).
        if (p.segments.size() != parts.size() || (best && p.literals <= best->literals)) continue;
        PathArgs args;
        bool match = true;
        for (size_t i = 0; i < parts.size() && match; ++i) {
            const Segment& s = p.segments[i];
            if (s.placeholder) {
                // "Art/Letters/" splits into three parts with the last one empty, so it doesn't
                // match "Art/Letters/{letter}".
                match = !parts[i].empty();
                args[s.text] = std::string(parts[i]);
            } else {
                match = s.text == parts[i];
            }
        }
        if (match) {
            best = &p;
            bestArgs = std::move(args);
        }
    }
    if (!best) return {};
    // Captures copies, not `best`: the caller runs this after unlocking, when a new registration
    // may reallocate patterns_.
    return [generator = best->generator, args = std::move(bestArgs)] { return generator(args); };
}

bool TextureCache::HasArtwork(std::string_view path) const {
    std::lock_guard lock(mutex_);
    return static_cast<bool>(FindGenerator(path));
}

bool TextureCache::FirstReport(std::string_view path) {
    // Nothing takes a path out of the set, so a later failure of the same path stays silent even
    // if its cause differs.
    return reported_.emplace(path).second;
}

engine::TexturePtr TextureCache::Acquire(std::string_view path) {
    std::unique_lock lock(mutex_);
    for (;;) {
        // Looked up afresh after each wait, since the entry may be gone and a wake-up may concern
        // another path.
        auto it = entries_.find(path);
        if (it == entries_.end()) break;
        if (it->second.drawing) {
            drawn_.wait(lock);
            continue;  // the entry may have been dropped if its generator failed
        }
        ++it->second.holds;
        return it->second.texture;
    }
    Generator generator = FindGenerator(path);
    if (!generator) {
        bool first = FirstReport(path);
        lock.unlock();
        if (first)
            engine::Log::Warning("[TextureCache] No artwork registered for path: " + std::string(path));
        return nullptr;
    }
    std::string key(path);
    // Marked before unlocking, so a second caller waits instead of drawing, and UnloadUnused
    // leaves the entry alone.
    entries_[key].drawing = true;
    lock.unlock();

    engine::TexturePtr texture;
    std::string failure;
    try {
        texture = generator();
        if (!texture) failure = "its generator gave no texture";
    } catch (const std::exception& e) {
        failure = std::string("its generator failed: ") + e.what();
    } catch (...) {
        failure = "its generator failed";
    }

    lock.lock();
    auto it = entries_.find(key);
    if (!texture) {
        // Failure isn't remembered: a woken waiter finds no entry and runs the generator itself.
        // Three callers of a failing path can mean three attempts but one log line.
        entries_.erase(it);
        bool first = FirstReport(key);
        lock.unlock();
        drawn_.notify_all();
        if (first) engine::Log::Error("[TextureCache] No artwork for path: " + key + " (" + failure + ")");
        return nullptr;
    }
    if (texture->name().empty()) texture->SetName(key);
    it->second.texture = texture;
    it->second.holds = 1;
    it->second.drawing = false;
    lock.unlock();
    // Wakes everyone because all paths share the condition variable; a single wake-up could go to
    // a thread waiting for another path.
    drawn_.notify_all();
    return texture;
}

void TextureCache::Release(std::string_view path) {
    std::unique_lock lock(mutex_);
    auto it = entries_.find(path);
    if (it != entries_.end() && !it->second.drawing && it->second.holds > 0) {
        --it->second.holds;
        return;
    }
    lock.unlock();
    engine::Log::Warning("[TextureCache] Release without a matching Acquire for path: " + std::string(path));
}

size_t TextureCache::UnloadUnused() {
    std::vector<engine::TexturePtr> freed;  // destroyed after the lock is let go
    {
        std::lock_guard lock(mutex_);
        for (auto it = entries_.begin(); it != entries_.end();) {
            const Entry& e = it->second;
            // Zero holds isn't enough, as a caller may keep its pointer after Release; a use count
            // of 1 means only this entry still owns the texture.
            if (!e.drawing && e.holds == 0 && e.texture.use_count() == 1) {
                freed.push_back(std::move(it->second.texture));
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }
    return freed.size();
}

TextureCacheStats TextureCache::Stats() const {
    std::lock_guard lock(mutex_);
    TextureCacheStats stats;
    for (const auto& [path, e] : entries_) {
        // An entry still being drawn has no texture yet.
        if (!e.texture) continue;
        ++stats.entries;
        if (e.holds > 0) ++stats.held;
        stats.bytes += e.texture->byteSize();
    }
    return stats;
}

int TextureCache::HoldCount(std::string_view path) const {
    std::lock_guard lock(mutex_);
    auto it = entries_.find(path);
    return it == entries_.end() ? 0 : it->second.holds;
}

}  // namespace art
