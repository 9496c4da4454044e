#include "support/sound_files.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

#include "core/bytes.h"

namespace testing_support {

std::vector<int16_t> sineFrames(int32_t frames, int32_t channels, int32_t rate) {
    std::vector<int16_t> samples(static_cast<std::size_t>(frames) * channels);
    for (int32_t i = 0; i < frames; ++i) {
        for (int32_t c = 0; c < channels; ++c) {
            double frequency = 440.0 * (c + 1);
            samples[static_cast<std::size_t>(i) * channels + c] =
                static_cast<int16_t>(12000 * std::sin(2 * 3.141592653589793 * frequency * i / rate));
        }
    }
    return samples;
}

std::vector<int16_t> noiseFrames(int32_t frames, int32_t channels) {
    std::vector<int16_t> samples(static_cast<std::size_t>(frames) * channels);
    uint32_t state = 1;
    for (auto& sample : samples) {
        state = state * 1664525u + 1013904223u;
        sample = static_cast<int16_t>(static_cast<int32_t>((state >> 16) % 16000) - 8000);
    }
    return samples;
}

std::vector<uint8_t> encodeOgg(const std::vector<int16_t>& interleaved, int32_t channels, int32_t rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.3f) != 0) throw std::runtime_error("vorbis_encode_init_vbr");
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 12345);

    std::vector<uint8_t> out;
    ogg_page page;
    auto appendPage = [&out](const ogg_page& p) {
        out.insert(out.end(), p.header, p.header + p.header_len);
        out.insert(out.end(), p.body, p.body + p.body_len);
    };
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(page);

    const int32_t frames = static_cast<int32_t>(interleaved.size()) / channels;
    const int32_t chunk = 1024;
    for (int32_t start = 0;; ) {
        int32_t count = std::min(chunk, frames - start);
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int32_t i = 0; i < count; ++i) {
                for (int32_t c = 0; c < channels; ++c) {
                    buffer[c][i] = interleaved[static_cast<std::size_t>(start + i) * channels + c] / 32768.0f;
                }
            }
            vorbis_analysis_wrote(&dsp, count);
        } else {
            vorbis_analysis_wrote(&dsp, 0);
        }
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) appendPage(page);
            }
        }
        if (count <= 0) break;
        start += count;
    }
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

std::vector<uint8_t> makeWav(int32_t frames, int32_t channels, int32_t bits, int32_t rate) {
    const uint32_t dataBytes = static_cast<uint32_t>(frames * channels * bits / 8);
    std::vector<uint8_t> wav(44 + dataBytes);
    uint8_t* p = wav.data();
    std::copy_n("RIFF", 4, p);
    vm::putLe32(p + 4, 36 + dataBytes);
    std::copy_n("WAVEfmt ", 8, p + 8);
    vm::putLe32(p + 16, 16);
    vm::putLe16(p + 20, 1);
    vm::putLe16(p + 22, static_cast<uint16_t>(channels));
    vm::putLe32(p + 24, static_cast<uint32_t>(rate));
    vm::putLe32(p + 28, static_cast<uint32_t>(rate * channels * bits / 8));
    vm::putLe16(p + 32, static_cast<uint16_t>(channels * bits / 8));
    vm::putLe16(p + 34, static_cast<uint16_t>(bits));
    std::copy_n("data", 4, p + 36);
    vm::putLe32(p + 40, dataBytes);
    std::vector<int16_t> samples = sineFrames(frames, channels, rate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        if (bits == 8) {
            p[44 + i] = static_cast<uint8_t>(128 + samples[i] / 256);
        } else {
            vm::putLe16(p + 44 + 2 * i, static_cast<uint16_t>(samples[i]));
        }
    }
    return wav;
}

}  // namespace testing_support
