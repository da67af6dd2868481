/*
 * Checks that audio backend scopes nest: leaving one brings back the backend that was current on
 * entry, and a scope given null leaves the current one in place.
 */
#include "platform/audio/AudioSources.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/audio/SilentAudio.h"

namespace {

TEST(AudioSources, ScopesPutBackTheBackendTheyFoundAndAnEmptyOneKeepsIt) {
    const platform::AudioSources& sources = platform::AudioSources::getInstance();
    // Only the address is kept, since identity is what the last check compares.
    const platform::AudioBackend* before = &sources.backend();
    auto silent = std::make_shared<platform::SilentAudio>();
    {
        platform::ScopedAudioBackend installed(silent);
        EXPECT_EQ(&sources.backend(), silent.get());
        {
            platform::ScopedAudioBackend none(nullptr);
            EXPECT_EQ(&sources.backend(), silent.get());
        }
        EXPECT_EQ(&sources.backend(), silent.get());
    }
    EXPECT_EQ(&sources.backend(), before);
}

}  // namespace
