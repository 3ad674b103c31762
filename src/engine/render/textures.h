#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/ports/image_codec.h"
#include "engine/render/resting_pictures.h"
#include "engine/render/texture.h"
#include "engine/runtime.h"

namespace fornelo {

/// Makes textures, and shares those of bundled pictures and of loaded files. It outlives them all.
/// On a dense screen a picture comes from its "-hd" twin where there is one. Pictures are decoded
/// on the runtime's picture worker: a bundled one from when it is asked for, and waited for when
/// it is first drawn; a loaded one drawn only once its pixels have come. A bundled picture that
/// nobody shows any more stays on the device while the pictures of the moment leave it room
/// within `budget`, so that a screen that comes again decodes nothing.
class Textures {
public:
    /// The pixel memory that the pictures shown and those kept for later may take together, in
    /// screens' worth. Those shown may take more: then none is kept.
    static constexpr double budget_in_screens = 24;

    Textures(Runtime& runtime, Renderer& renderer);
    Textures(const Textures&) = delete;
    Textures& operator=(const Textures&) = delete;

    /// A picture of the resources. Null, and reported, when it is missing.
    std::shared_ptr<Texture> bundled(const std::string& name);

    /// Bundled pictures that are to be shown soon, asked for now so that their pixels have come
    /// by then, and are put on the device by the frames before, within their allowance. They
    /// are kept for as long as what this returns is held. The missing are reported.
    std::vector<std::shared_ptr<Texture>> ask_ahead(const std::vector<std::string>& names);

    /// A picture that may be anything. Its header is read on the worker, once for all uses of the
    /// file while one is in use, and then it is decoded there, no larger than the screen (a
    /// larger one is scaled down). Until its header has come its size is nothing; it draws
    /// nothing until its pixels have come, or at all if they don't. One texture serves every use
    /// of one file and blur. `blur` is the width of a blur in the file's pixels; blurs are
    /// rounded to a few steps, and a blurred picture is decoded small. Null when the header has
    /// been read already and is not that of a picture of a plausible size.
    std::shared_ptr<Texture> load(const std::string& name, Directory directory, double blur = 0);

    /// Headers asked for ahead of their pictures.
    struct AskedHeaders;

    /// Has the headers of these pictures read on the worker, so that loading them later reads
    /// nothing on the frame, and tells `done` on the frame once all have come: at once if they
    /// have. They are kept for as long as what this returns is held; dropping it drops `done`.
    std::shared_ptr<AskedHeaders> ask_headers(const std::vector<std::string>& names,
                                              Directory directory, Callback done);

    /// The texture that `load` has made of this picture, if it is still in use.
    std::shared_ptr<Texture> loaded(const std::string& name, Directory directory,
                                    double blur = 0) const;

    /// Tells the size of a picture file that the game has just written itself, so that loading
    /// it reads no header.
    void know(const std::string& name, Directory directory, PixelSize pixels);

    std::shared_ptr<Texture> from_bitmap(Bitmap bitmap, double density,
                                         std::optional<PixelSummary> summary = {});

    /// A texture to draw into.
    std::shared_ptr<Texture> target(Size size, double density);
    void draw_into(Texture& target, const DrawList& list);

    /// Before each frame's drawing: opens the frame's allowance of uploads, and spends it first
    /// on the pictures asked for ahead whose pixels have come.
    void open_uploads();

    /// The next drawing puts all pictures that have come on the device, as a screenshot needs.
    void upload_all_next_time() { upload_all_ = true; }

    /// Grows whenever the content of a texture changes.
    std::uint64_t revision() const { return revision_; }

    /// The pixel memory of the pictures that are in use.
    std::size_t bytes() const { return bytes_ - resting_.bytes(); }

    /// Bytes: see `budget_in_screens`.
    std::size_t budget() const { return budget_; }

    /// The pixel memory of the bundled pictures that nobody uses, kept for later.
    std::size_t resting_bytes() const { return resting_.bytes(); }

    /// How many pictures a frame has had to decode, or wait for, before it could draw them.
    int taken_out_of_turn() const { return taken_out_of_turn_; }

private:
    friend class Texture;

    struct File {
        std::string name;
        double density;
    };

    /// What a bundled picture's header says, read once.
    struct Header {
        File file;
        PixelSize pixels;
    };

    /// What the header of a loaded file says, read once on the worker and kept while a picture
    /// of the file is in use.
    struct LoadedHeader {
        File file;  ///< The name asked for until the header has come, then the file that serves it.
        Directory directory;
        bool read = false;
        std::optional<PixelSize> pixels;  ///< Absent for a file that is no plausible picture.
        /// The pictures of the file that wait for it, with their blurs.
        std::vector<std::pair<std::weak_ptr<Texture>, double>> waiting;
        std::vector<std::weak_ptr<AskedHeaders>> askers;
    };

    /// The users of a bundled picture: when the last of them has gone, the picture rests.
    struct Users;

    /// How a loaded picture is decoded.
    struct Plan {
        std::string file;
        Directory directory;
        PixelSize pixels;
        double density;
        int blur_radius;  ///< In decoded pixels.
    };

    /// Null when the picture is missing.
    const Header* bundled_header(const std::string& name);
    std::shared_ptr<Texture> make_bundled(const Header& header);
    /// Hands the picture out to a first user.
    std::shared_ptr<Texture> share(const std::string& name, std::shared_ptr<Texture> texture);
    /// When its last user has gone.
    void rest(const std::string& name, std::shared_ptr<Texture> texture);
    /// Lets resting pictures go until all fit into the budget, or none is left.
    void keep_within_budget();

    /// The file that serves a picture of this name: its sharper twin, when the screen's suffix
    /// names one that is there.
    static File choose_file(const Files& files, std::string_view suffix, const std::string& name,
                            Directory directory);
    Plan plan(const File& file, Directory directory, PixelSize declared, double blur) const;
    /// By the name asked for, not by the file that serves it, which is found on the worker.
    static std::string key_of(const std::string& name, Directory directory, double blur);
    static std::string header_key(const std::string& name, Directory directory);

    /// The entry of the header of the picture of this name; its read is started if it is new.
    LoadedHeader& header_of(const std::string& name, Directory directory);
    /// Reads the header of the file on the worker; `header_came` is told on the frame.
    void read_header(const std::string& key, const LoadedHeader& header);
    bool have_come(const AskedHeaders& asked) const;
    void header_came(const std::string& key, const File& file, std::optional<PixelSize> pixels);
    /// Once its header is known: sizes the picture, and decodes it unless a user left it out.
    void decode_loaded(Texture& texture, const LoadedHeader& header, double blur);
    /// Forgets the pictures that nobody uses any more, and the headers of their files.
    void forget_unused();

    /// Gives the decoding of the texture's pixels to the worker, and their summary with them.
    void decode_off_frame(Texture& texture,
                          std::function<std::optional<Bitmap>(std::stop_token)> decode,
                          bool summarise = false);
    /// Decodes a small bundled picture on the frame.
    void decode_here(Texture& texture);

    // These run on the picture worker, which may go on after this object has gone: they use
    // only the runtime's files and codec, which outlive the worker.
    static std::optional<Bitmap> decode(const Files& files, const ImageCodec& codec,
                                        const std::string& file, Directory directory,
                                        const DecodeRequest& request);
    static std::optional<Bitmap> decode_planned(const Files& files, const ImageCodec& codec,
                                                DecodeMemory& memory, const Plan& plan,
                                                std::stop_token stop);

    /// Whether this frame may still put so many bytes on the device. The first always may, and
    /// so does a small picture.
    bool may_upload(std::size_t bytes);

    const Screen& screen_;
    const Files& files_;
    Errors& errors_;
    Worker& pictures_;
    Renderer& renderer_;
    const ImageCodec& codec_;
    DecodeMemory& decode_memory_;
    const std::size_t budget_;
    Atlas atlas_;
    std::map<std::string, Header> bundled_headers_;
    std::map<std::string, std::weak_ptr<Texture>> bundled_;
    std::map<std::string, std::weak_ptr<Texture>> loaded_;
    std::map<std::string, LoadedHeader> loaded_headers_;
    std::uint64_t revision_ = 0;
    std::size_t bytes_ = 0;     ///< Of every texture, resting ones too.
    std::size_t uploaded_ = 0;  ///< In this frame.
    bool upload_all_ = false;
    bool bounds_uploads_ = true;
    int taken_out_of_turn_ = 0;
    std::vector<std::weak_ptr<Texture>> ahead_;  ///< Asked for ahead, and not yet on the device.
    /// What the header reads are bound to: their answers are dropped with this object.
    Owner header_reads_;
    /// Last, for its textures use the members above as they go.
    RestingPictures resting_;
};

}  // namespace fornelo
