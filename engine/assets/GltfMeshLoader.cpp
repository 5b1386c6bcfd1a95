/*
 * Turns a .gltf file into an engine Mesh. Load reads the text and gives it to tinygltf, whose file
 * access passes through ModelFolder and so stays within the model's folder. MeshReader then walks
 * the primitives of the single mesh, using AccessorReader to check and convert the values, and
 * gathers the vertices of all primitives in Streams before moving them into the Mesh. Each
 * primitive becomes one submesh whose indices point into the shared vertices. The readers hold
 * references to the parsed model and the asset path, so both must outlive them.
 */
#include "engine/assets/GltfMeshLoader.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <map>

#include "engine/assets/LoadError.h"

// The models carry no images: tinygltf is built without its image code.
#define TINYGLTF_IMPLEMENTATION
#define TINYGLTF_NO_STB_IMAGE
#define TINYGLTF_NO_STB_IMAGE_WRITE
#define TINYGLTF_NO_EXTERNAL_IMAGE
#include <tiny_gltf.h>

namespace engine {

namespace {

// Reads accessor values as floats, with integer components normalised where the accessor says so.
class AccessorReader {
public:
    // Validates the whole byte range once, so that At can read without checks. It keeps a pointer
    // into the model and a reference to the file name, neither of which it owns. The initialisers
    // set the two members that Fail uses before the body can call it.
    AccessorReader(const tinygltf::Model& model, int index, const std::string& what, const std::string& file) : file_(file), what_(what) {
        if (index < 0 || index >= static_cast<int>(model.accessors.size())) Fail("names no accessor");
        accessor_ = &model.accessors[static_cast<size_t>(index)];
        if (accessor_->sparse.isSparse) Fail("is a sparse accessor, which is not read");
        if (accessor_->bufferView < 0 || accessor_->bufferView >= static_cast<int>(model.bufferViews.size()))
            Fail("has no buffer view");
        const tinygltf::BufferView& view = model.bufferViews[static_cast<size_t>(accessor_->bufferView)];
        if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size())) Fail("has no buffer");
        const std::vector<unsigned char>& data = model.buffers[static_cast<size_t>(view.buffer)].data;
        components_ = tinygltf::GetNumComponentsInType(static_cast<uint32_t>(accessor_->type));
        componentSize_ = tinygltf::GetComponentSizeInBytes(static_cast<uint32_t>(accessor_->componentType));
        // The distance from one element to the next: the view's own stride if interleaved,
        // otherwise the element size. tinygltf returns -1 for a malformed one, which the next
        // check refuses.
        const int stride = accessor_->ByteStride(view);
        if (components_ <= 0 || componentSize_ <= 0 || stride <= 0) Fail("has a malformed type or stride");
        stride_ = static_cast<size_t>(stride);
        const size_t element = static_cast<size_t>(components_) * static_cast<size_t>(componentSize_);
        // Each bound first, so that no sum or product below can wrap around.
        if (view.byteOffset > data.size() || accessor_->byteOffset > view.byteLength || accessor_->count > data.size())
            Fail("reaches past the end of its buffer");
        const size_t start = view.byteOffset + accessor_->byteOffset;
        // The last element needs only its own bytes, not a full stride. Three float triples (12
        // bytes each) at stride 24 need 2 * 24 + 12 = 60 bytes, not 72. Zero elements are handled
        // apart because count - 1 would wrap around.
        const size_t needed = accessor_->count == 0 ? 0 : (accessor_->count - 1) * stride_ + element;
        // Two limits: the data must end within its view as well as within the buffer.
        if (accessor_->byteOffset + needed > view.byteLength || start + needed > data.size())
            Fail("reaches past the end of its buffer");
        bytes_ = data.data() + start;
    }

    size_t count() const { return accessor_->count; }
    int components() const { return components_; }
    int componentType() const { return accessor_->componentType; }

    // Fails unless the number of components is one of those listed; {3, 4} admits colors with or
    // without alpha.
    void Expect(std::initializer_list<int> components) const {
        if (std::find(components.begin(), components.end(), components_) == components.end())
            Fail("has " + std::to_string(components_) + " components a value");
    }
    // For data that must be stored as floats; integer types are refused even when normalised.
    void ExpectFloat() const {
        if (accessor_->componentType != TINYGLTF_COMPONENT_TYPE_FLOAT) Fail("is not made of floats");
    }

    // Floats, most of a model, are read here; the rest out of line, so that this stays small enough to inline.
    double At(size_t element, int component) const {
        // Neither argument is checked here: callers must keep element below count() and component
        // below components().
        const unsigned char* p = bytes_ + element * stride_ + static_cast<size_t>(component * componentSize_);
        return accessor_->componentType == TINYGLTF_COMPONENT_TYPE_FLOAT ? Read<float>(p) : NotFloatAt(p);
    }

    [[noreturn]] void Fail(const std::string& problem) const { throw LoadError(file_, "", what_ + " " + problem); }

private:
    // Normalised unsigned values are scaled to 0..1: a byte of 51 gives 51 / 255 = 0.2, or 51 when
    // not normalised. Unsigned 32-bit values are never scaled, and a double holds each of them
    // exactly, which vertex indices depend on.
    double NotFloatAt(const unsigned char* p) const {
        const bool norm = accessor_->normalized;
        switch (accessor_->componentType) {
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Read<uint8_t>(p) / (norm ? 255.0 : 1.0);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Read<uint16_t>(p) / (norm ? 65535.0 : 1.0);
            case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Read<uint32_t>(p);
            case TINYGLTF_COMPONENT_TYPE_BYTE: return std::max(Read<int8_t>(p) / (norm ? 127.0 : 1.0), -1.0);
            case TINYGLTF_COMPONENT_TYPE_SHORT: return std::max(Read<int16_t>(p) / (norm ? 32767.0 : 1.0), -1.0);
            default: Fail("has an unknown component type");
        }
    }

    template <class T> static double Read(const unsigned char* p) {
        T value;
        // Copied because the bytes need not be aligned for T, and reading them through a cast
        // pointer would be undefined.
        std::memcpy(&value, p, sizeof value);
        return static_cast<double>(value);
    }

    const std::string& file_;
    std::string what_;
    const tinygltf::Accessor* accessor_ = nullptr;
    const unsigned char* bytes_ = nullptr;
    // Bytes between the starts of neighbouring elements, which exceeds the element size in
    // interleaved data.
    size_t stride_ = 0;
    int components_ = 0;
    int componentSize_ = 0;
};

// The streams of all primitives, gathered before they become the mesh.
struct Streams {
    // After each AppendVertices all five vectors have the same length, so one index finds every
    // value of a vertex.
    std::vector<Vector3> positions, normals;
    std::vector<Color> colors;
    std::vector<Vector4> specular;
    std::vector<BoneWeight> weights;
    // Set as soon as one primitive has the attribute. Streams whose flag stays false hold only
    // filler and are not given to the mesh.
    bool hasColors = false, hasSpecular = false, hasWeights = false;
};

// Gives the accessor index, or -1 when the primitive lacks the attribute; callers test for a
// negative value.
int AttributeOf(const tinygltf::Primitive& primitive, const std::string& name) {
    const auto it = primitive.attributes.find(name);
    return it == primitive.attributes.end() ? -1 : it->second;
}

// Good for one Read: it moves the gathered streams into the mesh and leaves the reader without
// them.
class MeshReader {
public:
    MeshReader(const tinygltf::Model& model, const std::string& file) : model_(model), file_(file) {}

    std::shared_ptr<Mesh> Read(const std::filesystem::path& path) {
        if (model_.meshes.size() != 1)
            throw LoadError(file_, "", "holds " + std::to_string(model_.meshes.size()) + " meshes; a model file holds one");
        const tinygltf::Mesh& source = model_.meshes.front();
        if (source.primitives.empty()) throw LoadError(file_, "", "its mesh has no primitives");
        std::vector<std::vector<uint32_t>> triangles;
        // Every primitive is read before the mesh is filled, since each may still append to the
        // streams.
        for (size_t i = 0; i < source.primitives.size(); ++i) triangles.push_back(ReadPrimitive(source.primitives[i], i));

        auto mesh = std::make_shared<Mesh>(file_);
        // An unnamed mesh takes the file name without its extension, so crate.gltf gives "crate".
        mesh->SetName(source.name.empty() ? path.stem().string() : source.name);
        mesh->SetVertices(std::move(streams_.positions));
        mesh->SetNormals(std::move(streams_.normals));
        if (streams_.hasColors) mesh->SetColors(std::move(streams_.colors));
        // The specular values have no stream of their own in the mesh and travel in its second
        // texture coordinates.
        if (streams_.hasSpecular) mesh->SetUv2(std::move(streams_.specular));
        if (streams_.hasWeights) mesh->SetBoneWeights(std::move(streams_.weights));
        mesh->SetBindposes(ReadBindposes());
        // One submesh a primitive, in file order, so submesh i comes from primitive i.
        mesh->SetSubMeshCount(static_cast<int>(triangles.size()));
        for (size_t i = 0; i < triangles.size(); ++i) mesh->SetTriangles(std::move(triangles[i]), static_cast<int>(i));
        return mesh;
    }

private:
    // Returns the primitive's triangles as indices into the gathered vertices of the whole mesh,
    // appending its vertices first if no earlier primitive brought them.
    std::vector<uint32_t> ReadPrimitive(const tinygltf::Primitive& primitive, size_t index) {
        const std::string what = "primitive " + std::to_string(index);
        // glTF's default mode is triangles, and -1 is tinygltf's value for a mode not set.
        if (primitive.mode != -1 && primitive.mode != TINYGLTF_MODE_TRIANGLES)
            throw LoadError(file_, "", what + " is not a triangle list (mode " + std::to_string(primitive.mode) + ")");
        const int position = AttributeOf(primitive, "POSITION");
        if (position < 0) throw LoadError(file_, "", what + " has no POSITION");
        if (AttributeOf(primitive, "NORMAL") < 0) throw LoadError(file_, "", what + " has no NORMAL");

        // Primitives that name the same vertex accessors share one run of vertices.
        auto [shared, added] = firstVertex_.try_emplace(primitive.attributes, static_cast<uint32_t>(streams_.positions.size()));
        // The position of this primitive's vertex 0 in the streams, recorded before anything is
        // appended. If the first primitive brought 24 vertices, the next one with other accessors
        // gets base 24, and its index 5 becomes 29.
        const uint32_t base = shared->second;
        // For a shared run the vertices are already in the streams, so only their count is read
        // again, for the index check below.
        const size_t count = added ? AppendVertices(primitive, what) : AccessorReader(model_, position, what + " POSITION", file_).count();

        std::vector<uint32_t> indices;
        // Without indices the vertices form triangles in the order they are stored.
        if (primitive.indices < 0) {
            for (uint32_t v = 0; v < count; ++v) indices.push_back(base + v);
        } else {
            const AccessorReader reader(model_, primitive.indices, what + " indices", file_);
            reader.Expect({1});
            if (reader.componentType() != TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE &&
                reader.componentType() != TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT &&
                reader.componentType() != TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT)
                reader.Fail("are not unsigned integers");
            for (size_t i = 0; i < reader.count(); ++i) {
                const double v = reader.At(i, 0);
                // Compared with the primitive's own count before base is added. With base 0 and 24
                // vertices, index 24 would otherwise land on the first vertex of the next
                // primitive.
                if (v >= static_cast<double>(count)) reader.Fail("name vertex " + std::to_string(static_cast<uint64_t>(v)) + " of " + std::to_string(count));
                indices.push_back(base + static_cast<uint32_t>(v));
            }
        }
        // Seven indices are refused; none at all passes and gives an empty submesh.
        if (indices.size() % 3 != 0) throw LoadError(file_, "", what + " is not whole triangles");
        return indices;
    }

    // Appends one run of vertices and returns its length. POSITION sets the count, and each other
    // attribute present must have exactly as many values.
    size_t AppendVertices(const tinygltf::Primitive& primitive, const std::string& what) {
        const AccessorReader positions(model_, AttributeOf(primitive, "POSITION"), what + " POSITION", file_);
        positions.Expect({3});
        positions.ExpectFloat();
        const size_t count = positions.count();
        // Taken before the loop grows the positions; the optional streams are written from this
        // offset.
        const size_t before = streams_.positions.size();
        const AccessorReader normals = Sized(primitive, "NORMAL", what, count, {3});
        normals.ExpectFloat();
        for (size_t i = 0; i < count; ++i) {
            streams_.positions.push_back(Vec3(positions, i));
            streams_.normals.push_back(Vec3(normals, i));
        }
        // Fills the optional streams for the new vertices whether or not this primitive has the
        // attributes. Without it, a primitive lacking colors would shift the colors of those after
        // it; with it, its vertices are white.
        streams_.colors.resize(before + count, Color::white());
        streams_.specular.resize(before + count, Vector4(0));
        streams_.weights.resize(before + count, BoneWeight{});
        if (AttributeOf(primitive, "COLOR_0") >= 0) {
            streams_.hasColors = true;
            // Three components mean no alpha, which is then 1. Integer colors are allowed, since
            // At converts them.
            const AccessorReader colors = Sized(primitive, "COLOR_0", what, count, {3, 4});
            for (size_t i = 0; i < count; ++i)
                streams_.colors[before + i] = Color(F(colors, i, 0), F(colors, i, 1), F(colors, i, 2), colors.components() == 4 ? F(colors, i, 3) : 1.0f);
        }
        if (AttributeOf(primitive, "_SPECULAR") >= 0) {
            streams_.hasSpecular = true;
            const AccessorReader specular = Sized(primitive, "_SPECULAR", what, count, {4});
            for (size_t i = 0; i < count; ++i)
                streams_.specular[before + i] = Vector4(F(specular, i, 0), F(specular, i, 1), F(specular, i, 2), F(specular, i, 3));
        }
        // Either attribute alone enters this branch, where Sized fails on the missing one: joints
        // and weights come only as a pair.
        if (AttributeOf(primitive, "JOINTS_0") >= 0 || AttributeOf(primitive, "WEIGHTS_0") >= 0) {
            streams_.hasWeights = true;
            const AccessorReader joints = Sized(primitive, "JOINTS_0", what, count, {4});
            const AccessorReader weights = Sized(primitive, "WEIGHTS_0", what, count, {4});
            for (size_t i = 0; i < count; ++i)
                for (int c = 0; c < 4; ++c) {
                    const double joint = joints.At(i, c);
                    // Checked before the cast, because converting a double outside the range of
                    // uint16_t is undefined.
                    if (joint < 0 || joint > 65535) joints.Fail("holds a joint index out of range");
                    streams_.weights[before + i].boneIndex[static_cast<size_t>(c)] = static_cast<uint16_t>(joint);
                    streams_.weights[before + i].weight[static_cast<size_t>(c)] = F(weights, i, c);
                }
        }
        return count;
    }

    // Opens an attribute that must be present, with an allowed number of components and exactly
    // count values, so callers can loop over their vertices without further checks.
    AccessorReader Sized(const tinygltf::Primitive& primitive, const std::string& name, const std::string& what, size_t count,
                         std::initializer_list<int> components) const {
        const int index = AttributeOf(primitive, name);
        if (index < 0) throw LoadError(file_, "", what + " has no " + name);
        AccessorReader reader(model_, index, what + " " + name, file_);
        reader.Expect(components);
        if (reader.count() != count) reader.Fail("has " + std::to_string(reader.count()) + " values for " + std::to_string(count) + " vertices");
        return reader;
    }

    static float F(const AccessorReader& r, size_t i, int c) { return static_cast<float>(r.At(i, c)); }
    static Vector3 Vec3(const AccessorReader& r, size_t i) { return {F(r, i, 0), F(r, i, 1), F(r, i, 2)}; }

    // The inverse bind matrices of the skin of the first node that draws the mesh with one.
    std::vector<Matrix4x4> ReadBindposes() const {
        // Mesh 0 is the only one, as Read has already refused files with any other number.
        const auto node = std::find_if(model_.nodes.begin(), model_.nodes.end(), [](const tinygltf::Node& n) { return n.mesh == 0 && n.skin >= 0; });
        // Without a skin there are no bind poses, and the mesh is given an empty list.
        if (node == model_.nodes.end()) return {};
        if (node->skin >= static_cast<int>(model_.skins.size())) throw LoadError(file_, "", "a node names a skin the file lacks");
        const tinygltf::Skin& skin = model_.skins[static_cast<size_t>(node->skin)];
        // Starts as one identity matrix a joint, which is also the result when the skin names no
        // matrices, as glTF defines it.
        std::vector<Matrix4x4> bindposes(skin.joints.size(), Matrix4x4(1));
        if (skin.inverseBindMatrices < 0) return bindposes;
        const AccessorReader matrices(model_, skin.inverseBindMatrices, "the skin's inverse bind matrices", file_);
        matrices.Expect({16});
        matrices.ExpectFloat();
        if (matrices.count() != skin.joints.size()) matrices.Fail("are not one a joint");
        // The sixteen floats are stored column by column: c = 13 goes to column 13 / 4 = 3, row 13
        // % 4 = 1, the y translation.
        for (size_t j = 0; j < bindposes.size(); ++j)
            for (int c = 0; c < 16; ++c) bindposes[j][c / 4][c % 4] = F(matrices, j, c);  // glTF matrices are column-major
        return bindposes;
    }

    const tinygltf::Model& model_;
    const std::string& file_;
    Streams streams_;
    // Keyed by the full map of attribute names to accessors, so primitives that differ in a single
    // attribute get separate runs. The value is the run's first vertex.
    std::map<std::map<std::string, int>, uint32_t> firstVertex_;
};

// Makes a multi-line message fit one error: "a\nb\n" loses its last break and becomes "a; b".
std::string OneLine(std::string text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    for (size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at)) text.replace(at, 1, "; ");
    return text;
}

// Opens at the end so that the position gives the size, then rewinds to read. Returns false if the
// file cannot be opened, measured or read in full; an empty file succeeds with no bytes.
bool ReadBytes(const std::filesystem::path& file, std::vector<unsigned char>& bytes) {
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return false;
    const std::streamoff size = in.tellg();
    if (size < 0) return false;
    bytes.resize(static_cast<size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(reinterpret_cast<char*>(bytes.data()), size));
}

// The file access tinygltf is given: buffers load from files in the model's folder or below it, never
// from elsewhere, and nothing is written. The first buffer refused is kept for the error.
class ModelFolder {
public:
    // Made absolute and normalised because Admits compares it as text with the paths tinygltf
    // builds from path().
    explicit ModelFolder(const std::filesystem::path& file) : folder_(std::filesystem::absolute(file).parent_path().lexically_normal()) {}

    /// The folder as tinygltf is to join it with buffer URIs.
    std::string path() const { return folder_.string(); }
    // The callbacks carry this object's address, so it must stay in place and alive while the
    // loader can call them.
    tinygltf::FsCallbacks Callbacks() { return {&Exists, &AsGiven, &Read, &Write, this}; }
    /// The URI of the buffer first refused, decoded, or empty.
    const std::string& refused() const { return refused_; }

private:
    // tinygltf asks for the folder joined with a buffer's decoded URI, then for the URI in the working
    // folder, which is never where a model's buffers are.
    bool Admits(const std::string& file) {
        // The closing slash keeps a folder /models/a from matching /models/ab/x.bin; the root
        // folder already ends in one.
        const std::string prefix = folder_.string().back() == '/' ? folder_.string() : folder_.string() + "/";
        // Turned down without being recorded: this is the attempt in the working folder, not a URI
        // that leaves the model's folder.
        if (file.rfind(prefix, 0) != 0) return false;
        const std::string uri = file.substr(prefix.size());
        // Normalised as text before the test: "x/../a.bin" becomes "a.bin" and is admitted, while
        // "x/../../a.bin" becomes "../a.bin" and is refused.
        const std::filesystem::path relative = std::filesystem::path(uri).lexically_normal();
        if (!relative.is_absolute() && !relative.has_root_name() && !relative.empty() && *relative.begin() != ".." &&
            uri.find("://") == std::string::npos)
            return true;
        if (refused_.empty()) refused_ = uri;
        return false;
    }

    static ModelFolder& Of(void* self) { return *static_cast<ModelFolder*>(self); }
    static bool Exists(const std::string& file, void* self) {
        std::error_code error;
        // With an error code, a failed lookup counts as no file instead of throwing through
        // tinygltf.
        return Of(self).Admits(file) && std::filesystem::is_regular_file(file, error);
    }
    // Expands nothing, so the path tinygltf goes on to use is the same text it asked for.
    static std::string AsGiven(const std::string& file, void*) { return file; }
    static bool Read(std::vector<unsigned char>* bytes, std::string* error, const std::string& file, void* self) {
        // Tests the path again instead of relying on Exists having been asked. No message is set,
        // as Load reports the refused URI itself.
        if (!Of(self).Admits(file)) return false;
        if (ReadBytes(file, *bytes)) return true;
        if (error) *error = "cannot read it";
        return false;
    }
    static bool Write(std::string* error, const std::string&, const std::vector<unsigned char>&, void*) {
        if (error) *error = "models are only read";
        return false;
    }

    std::filesystem::path folder_;
    std::string refused_;
};

}  // namespace

// Expects the JSON form of glTF, as the text loader is used. assetPath serves only for errors and
// the mesh, while file is what is opened.
std::shared_ptr<Mesh> GltfMeshLoader::Load(const std::filesystem::path& file, const std::string& assetPath) {
    std::vector<unsigned char> source;
    if (!ReadBytes(file, source)) throw LoadError(assetPath, "", "cannot open " + file.string());

    ModelFolder folder(file);
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks(folder.Callbacks());
    tinygltf::Model model;
    std::string error, warning;
    const bool loaded = loader.LoadASCIIFromString(&model, &error, &warning, reinterpret_cast<const char*>(source.data()),
                                                   static_cast<unsigned>(source.size()), folder.path());
    // Tested ahead of the loader's result so that a refused buffer is reported by its URI and not
    // as a general load failure.
    if (!folder.refused().empty()) throw LoadError(assetPath, "", "buffer \"" + folder.refused() + "\" lies outside the model's folder");
    // Falls back on the warning when the loader failed without an error text.
    if (!loaded) throw LoadError(assetPath, "", "not a usable glTF file: " + OneLine(error.empty() ? warning : error));
    return MeshReader(model, assetPath).Read(file);
}

}  // namespace engine
