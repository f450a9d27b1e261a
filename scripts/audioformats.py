"""What the scripts and the tests read of AMR recordings and MP3 files, kept in one place.
The program's own reading of them is conversion/AmrFrames and conversion/Mp3FrameHeader; the
test `audioformats_agree` holds the two against each other.

Run as a program (`python3 audioformats.py`), it prints the tables and how it reads every
possible MP3 frame header, in the form that test compares."""

from collections import namedtuple

# --- AMR storage format (".amr", ".awb") ------------------------------------------------------
# A magic line, then frames of 20 ms: a header byte whose frame type tells how many speech bits
# follow, and those bits padded to whole bytes. Silence compression (DTX) writes comfort noise
# (SID) and "no data" frames in place of speech; they last 20 ms too.

NARROW, WIDE = "narrow", "wide"
MAGIC = {NARROW: b"#!AMR\n", WIDE: b"#!AMR-WB\n"}
SECONDS_PER_FRAME = 0.02

# Speech bits by frame type, as 3GPP TS 26.101 (AMR) and TS 26.201 (AMR-WB) count them. AMR's
# types 9 to 11 are the comfort noise of the GSM, TDMA and PDC enhanced full-rate codecs; AMR-WB
# type 14 is a speech frame lost on the way. None: reserved.
SPEECH_BITS = {
    NARROW: (95, 103, 118, 134, 148, 159, 204, 244, 39, 43, 38, 37, None, None, None, 0),
    WIDE: (132, 177, 253, 285, 317, 365, 397, 461, 477, 40, None, None, None, None, 0, 0),
}

SPEECH, COMFORT_NOISE, SPEECH_LOST, NO_DATA, RESERVED = (
    "speech", "comfort-noise", "speech-lost", "no-data", "reserved")


def amr_band(data):
    """NARROW or WIDE for a file that begins with `data`; None for one that is no AMR file."""
    for band, magic in MAGIC.items():
        if data.startswith(magic):
            return band
    return None


def frame_type(header_byte):
    return (header_byte >> 3) & 0x0F


def frame_kind(band, ftype):
    comfort_noise = range(9, 10) if band == WIDE else range(8, 12)
    if ftype < comfort_noise.start:
        return SPEECH
    if ftype in comfort_noise:
        return COMFORT_NOISE
    if ftype == 15:
        return NO_DATA
    if ftype == 14 and band == WIDE:
        return SPEECH_LOST
    return RESERVED


def frame_bytes(band, ftype):
    """The bytes a frame of this type takes in a file, its header byte included; None for the
    reserved types, whose length nobody knows."""
    bits = SPEECH_BITS[band][ftype]
    return None if bits is None else 1 + (bits + 7) // 8


def amr_frames(data):
    """The band, the magic line and the frames (each with its header byte) of an AMR file.
    Raises ValueError for a file that is no AMR file, holds a frame of a reserved type or ends
    in a frame cut short."""
    band = amr_band(data)
    if band is None:
        raise ValueError("not an AMR file")
    at, frames = len(MAGIC[band]), []
    while at < len(data):
        size = frame_bytes(band, frame_type(data[at]))
        if size is None:
            raise ValueError(f"a frame of a reserved type at byte {at}")
        frames.append(data[at:at + size])
        at += size
    if at != len(data):
        raise ValueError("the last frame is cut short")
    return band, MAGIC[band], frames


def read_amr_frames(path):
    with open(path, "rb") as file:
        return amr_frames(file.read())


# --- MP3: MPEG audio layer III frames ----------------------------------------------------------

MPEG1, MPEG2, MPEG25 = "mpeg1", "mpeg2", "mpeg2.5"
# By bitrate index; 0 ("free format") and 15 are not bitrates a frame can be read with.
KBPS = {
    MPEG1: (0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320),
    MPEG2: (0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160),
}
KBPS[MPEG25] = KBPS[MPEG2]
# By sample rate index; MPEG 2 halves them, MPEG 2.5 quarters them.
SAMPLE_RATES = {MPEG1: (44100, 48000, 32000)}
SAMPLE_RATES[MPEG2] = tuple(rate // 2 for rate in SAMPLE_RATES[MPEG1])
SAMPLE_RATES[MPEG25] = tuple(rate // 4 for rate in SAMPLE_RATES[MPEG1])
# The header's two version bits; 01 is reserved.
VERSIONS = {3: MPEG1, 2: MPEG2, 0: MPEG25}

Mp3Header = namedtuple("Mp3Header", "version layer kbps sample_rate padded mono length samples")


def read_mp3_header(data, at=0):
    """The layer III frame header at `at`, or None where there is no valid one."""
    if at < 0 or at + 4 > len(data):
        return None
    b0, b1, b2, b3 = data[at:at + 4]
    # Eleven set bits of sync, then the version and the layer (01 is III).
    if b0 != 0xFF or b1 & 0xE0 != 0xE0:
        return None
    version = VERSIONS.get((b1 >> 3) & 3)
    layer, bitrate_index, rate_index = (b1 >> 1) & 3, b2 >> 4, (b2 >> 2) & 3
    if version is None or layer != 1 or bitrate_index in (0, 15) or rate_index == 3:
        return None
    kbps = KBPS[version][bitrate_index]
    rate = SAMPLE_RATES[version][rate_index]
    padded = bool((b2 >> 1) & 1)
    # 1152 samples a frame for MPEG 1, 576 for the lower versions.
    length = (144000 if version == MPEG1 else 72000) * kbps // rate + padded
    return Mp3Header(version, 3, kbps, rate, padded, b3 >> 6 == 3, length,
                     1152 if version == MPEG1 else 576)


def after_id3v2_tag(data):
    """Where the audio of a file that begins with `data` begins: after its ID3v2 tag, if any."""
    if len(data) < 10 or not data.startswith(b"ID3"):
        return 0
    size = 0
    for byte in data[6:10]:
        size = (size << 7) | (byte & 0x7F)
    return 10 + size + (10 if data[5] & 0x10 else 0)


def first_mp3_header(path):
    """The header of the first frame of an MP3 file (after an ID3v2 tag), or None."""
    with open(path, "rb") as file:
        data = file.read(64 * 1024)
    return read_mp3_header(data, after_id3v2_tag(data))


def sound_mp3_header(path):
    """The header of the first frame with sound of an MP3 file: past the information frame
    ("Xing" or "Info") that an encoder may put first, and which may have a bitrate of its own
    (it must hold the encoder's tag). None when there is no such frame."""
    with open(path, "rb") as file:
        data = file.read(64 * 1024)
    at = after_id3v2_tag(data)
    header = read_mp3_header(data, at)
    if header is None:
        return None
    # The tag follows the header and the side information (17 or 32 bytes for MPEG 1, 9 or 17
    # for the lower versions, mono or not).
    side = (17 if header.mono else 32) if header.version == MPEG1 else (9 if header.mono else 17)
    if data[at + 4 + side:at + 8 + side] in (b"Xing", b"Info"):
        return read_mp3_header(data, at + header.length)
    return header


def table_lines():
    """The tables and the reading of every header, one fact a line (see the module's text)."""
    lines = []
    for band in (NARROW, WIDE):
        for ftype in range(16):
            lines.append(f"amr {band} {ftype} {frame_bytes(band, ftype) or 0} "
                         f"{frame_kind(band, ftype)}")
    for b1 in range(0xE0, 0x100):
        for b2 in range(0x100):
            for mode in range(4):
                header = read_mp3_header(bytes((0xFF, b1, b2, mode << 6)))
                if header:
                    lines.append(f"mp3 {b1:02x}{b2:02x}{mode << 6:02x} {header.version} "
                                 f"{header.kbps} {header.sample_rate} {int(header.padded)} "
                                 f"{int(header.mono)} {header.length} {header.samples}")
    return lines


if __name__ == "__main__":
    print("\n".join(table_lines()))
