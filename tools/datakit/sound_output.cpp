#include "sound_output.h"

#include <vorbis/vorbisenc.h>

#include <cstring>
#include <stdexcept>

#include "media/wav_writer.h"
#include "platform/files.h"

namespace vm::datakit {

namespace {

void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

uint32_t serialFor(const std::string& path) {
    // FNV-1a of the file name: stable, and different files get different streams.
    uint32_t h = 2166136261u;
    std::size_t slash = path.rfind('/');
    for (std::size_t i = slash == std::string::npos ? 0 : slash + 1; i < path.size(); ++i) {
        h ^= static_cast<uint8_t>(path[i]);
        h *= 16777619u;
    }
    return h;
}

}  // namespace

std::vector<uint8_t> encodeOggVorbis(const Samples& samples, float quality, uint32_t serial, int rate) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, rate, quality) != 0) {
        vorbis_info_clear(&info);
        throw std::runtime_error("the Vorbis encoder refused its settings");
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, static_cast<int>(serial));

    std::vector<uint8_t> out;
    ogg_page page;
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    auto drain = [&] {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) appendPage(out, page);
            }
        }
    };
    constexpr std::size_t kChunk = 4096;
    for (std::size_t at = 0; at < samples.size(); at += kChunk) {
        std::size_t n = std::min(kChunk, samples.size() - at);
        float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
        std::memcpy(buffer[0], samples.data() + at, n * sizeof(float));
        vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        drain();
    }
    vorbis_analysis_wrote(&dsp, 0);
    drain();
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

namespace {

void writeOgg(const std::string& path, const Samples& samples, int rate, float quality) {
    std::vector<uint8_t> bytes = encodeOggVorbis(samples, quality, serialFor(path), rate);
    if (!writeFileAtomically(path, bytes)) throw std::runtime_error("cannot write " + path);
}

void writeWav(const std::string& path, const Samples& samples, int rate) {
    std::vector<int16_t> pcm = toPcm16(samples);
    if (!vm::writeWavFile(path, pcm, 1, rate)) throw std::runtime_error("cannot write " + path);
}

}  // namespace

void writeOggFile(const std::string& path, const Samples& samples, float quality) {
    writeOgg(path, samples, kSampleRate, quality);
}
void writeOggFile(const std::string& path, const SoundClip& clip, float quality) {
    writeOgg(path, clip.samples, clip.rate, quality);
}
void writeWavFile(const std::string& path, const Samples& samples) { writeWav(path, samples, kSampleRate); }
void writeWavFile(const std::string& path, const SoundClip& clip) { writeWav(path, clip.samples, clip.rate); }

}  // namespace vm::datakit
