# FFmpeg's configure flags for the converter, the same for Linux and Windows.
# shellcheck shell=bash
# shellcheck disable=SC2034,SC2054 # used by the scripts that source this; commas are option values
readonly CONVERTER_FLAGS=(
    --disable-everything --disable-autodetect --disable-doc --disable-network
    --disable-ffplay --disable-ffprobe --disable-shared --enable-static
    # The reference decoders turn every frame into its 20 ms of sound, comfort noise (SID) and
    # missing frames (NO_DATA) included; FFmpeg's own AMR decoders drop those, so recordings made
    # with silence compression lost their pauses. opencore-amr is Apache 2.0, which FFmpeg only
    # accepts under the (L)GPL version 3.
    --enable-version3 --enable-libopencore-amrnb --enable-libopencore-amrwb --enable-libmp3lame
    --enable-decoder=libopencore_amrnb,libopencore_amrwb --enable-encoder=libmp3lame
    # amr reads the storage format (.amr, .awb), mov the 3GP/MP4 files (.3gp, .3ga, .3gpp) that
    # phones keep their memos in. The AMR parser cuts the storage format into single frames, each
    # with its own timestamp.
    --enable-demuxer=amr,mov --enable-parser=amr
    # What else phones, messengers and dictaphones hand over: AAC in MP4/3GP/M4A, Opus and
    # Vorbis in Ogg, and WAV with integer PCM, float, A-law or µ-law. FFmpeg's own decoders, all
    # LGPL.
    --enable-decoder=aac,opus,vorbis,pcm_u8,pcm_s16le,pcm_s24le,pcm_s32le,pcm_f32le,pcm_alaw,pcm_mulaw
    --enable-demuxer=ogg,wav
    --enable-muxer=mp3 --enable-protocol=file,pipe
    # A first pass measures the recording without writing anything: the null output, which takes
    # its sound as 16-bit PCM.
    --enable-muxer=null --enable-encoder=pcm_s16le
    # (The buffer source and sink that feed the filters are always built.) ebur128 measures each
    # channel's loudness and peak, pan folds channels down for speech, volume and alimiter bring a
    # recording to its level without a sample over full scale, aeval turns samples that are no
    # number (NaN, infinite) of a float WAV into silence.
    --enable-filter=aresample,aformat,anull,atrim,ebur128,volume,alimiter,pan,aeval
    --extra-ldflags=-static
)

# Fails unless the configured FFmpeg source folder ($1) turns on every decoder, demuxer, parser,
# muxer, encoder and filter the flags name: a name FFmpeg does not know, or one whose dependencies
# are missing, is dropped by configure without an error.
check_converter_components() {
    local srcdir=$1 flag kind names name missing=()
    for flag in "${CONVERTER_FLAGS[@]}"; do
        [[ $flag =~ ^--enable-(decoder|demuxer|parser|muxer|encoder|filter|protocol)=(.*)$ ]] ||
            continue
        kind=${BASH_REMATCH[1]^^}
        IFS=, read -ra names <<<"${BASH_REMATCH[2]}"
        for name in "${names[@]}"; do
            grep -qx "#define CONFIG_${name^^}_${kind} 1" "$srcdir"/config_components.h ||
                missing+=("$name ($kind)")
        done
    done
    if ((${#missing[@]})); then
        printf 'configure left out: %s\n' "${missing[*]}" >&2
        return 1
    fi
}
