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
    --enable-muxer=mp3 --enable-protocol=file,pipe
    --enable-filter=aresample,aformat,anull,abuffer,abuffersink,atrim
    --extra-ldflags=-static
)
