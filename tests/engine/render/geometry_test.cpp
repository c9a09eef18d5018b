// Meshes from primitives and from content documents.
#include <nlohmann/json.hpp>

#include "engine/geometry/mesh_filter.h"
#include "engine/geometry/primitives.h"
#include "render_fixture.h"

namespace {
using engine::MeshData;
using glm::vec3;

class GeometryTest : public RenderFixture {};

// Every face turns outward: counter-clockwise seen from outside, its normal away from the centre.
void ExpectClosedOutwardMesh(const MeshData& m, const std::string& what) {
    // A failed ASSERT leaves this helper but not the calling test, which goes on to its next
    // shape.
    ASSERT_FALSE(m.empty()) << what;
    ASSERT_EQ(m.indices.size() % 3, 0u) << what;
    ASSERT_EQ(m.normals.size(), m.positions.size()) << what;
    int wrong = 0;
    for (size_t t = 0; t < m.indices.size(); t += 3) {
        // All three indices are checked before they are used, so a bad mesh stops here instead of
        // reading past the positions.
        for (size_t k = 0; k < 3; ++k) ASSERT_LT(m.indices[t + k], m.positions.size()) << what;
        const vec3 a = m.positions[m.indices[t]], b = m.positions[m.indices[t + 1]], c = m.positions[m.indices[t + 2]];
        // The cross product gives the direction the winding faces. Measuring it against the
        // centroid works because these shapes are convex and centred on the origin, where a point
        // on the surface is also the way out.
        const vec3 n = glm::cross(b - a, c - a);
        if (glm::length(n) < 1e-9f) continue;  // the poles of a sphere
        const vec3 centroid = (a + b + c) / 3.0f;
        if (glm::dot(n, centroid) <= 0) ++wrong;
        // The stored normal is checked apart from the winding, since either can be wrong alone;
        // the first corner stands for the triangle.
        const vec3 stored = m.normals[m.indices[t]];
        if (glm::dot(stored, centroid) <= 0) ++wrong;
    }
    EXPECT_EQ(wrong, 0) << what;
}

TEST_F(GeometryTest, PrimitivesHaveTheirSizeAndFaceOutward) {
    struct Case {
        const char* name;
        vec3 size;
        vec3 expectedExtent;
    };
    // The size is the whole extent, so a capsule of height 3 measures 3 with its round ends
    // included.
    const Case cases[] = {
        {"box", {2, 1, 3}, {2, 1, 3}},
        {"sphere", {1.5f, 1.5f, 1.5f}, {1.5f, 1.5f, 1.5f}},
        {"capsule", {1, 3, 1}, {1, 3, 1}},
        {"cylinder", {0.8f, 2, 0.8f}, {0.8f, 2, 0.8f}},
        {"cone", {1, 2, 1}, {1, 2, 1}},
    };
    for (const Case& c : cases) {
        auto m = engine::MakePrimitive(c.name, c.size);
        ASSERT_TRUE(m) << c.name;
        const engine::Bounds b = m->bounds();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(b.size()[axis], c.expectedExtent[axis], 1e-4f) << c.name << " axis " << axis;
        EXPECT_LT(glm::length(b.center()), 1e-4f) << c.name << " is centred";
        ExpectClosedOutwardMesh(*m, c.name);
    }
}

TEST_F(GeometryTest, PlaneLiesFlatFacingUp) {
    auto plane = engine::MakePrimitive("plane", {4, 0, 6});
    ASSERT_TRUE(plane);
    EXPECT_NEAR(plane->bounds().size().x, 4.0f, 1e-5f);
    EXPECT_NEAR(plane->bounds().size().y, 0.0f, 1e-5f);
    EXPECT_NEAR(plane->bounds().size().z, 6.0f, 1e-5f);
    // The outward check above does not suit a plane through the origin: its centroids have y = 0,
    // and their product with an upward normal is zero. The winding is compared with +y instead.
    for (size_t t = 0; t < plane->indices.size(); t += 3) {
        const vec3 a = plane->positions[plane->indices[t]], b = plane->positions[plane->indices[t + 1]],
                   c = plane->positions[plane->indices[t + 2]];
        EXPECT_GT(glm::cross(b - a, c - a).y, 0.0f);
    }
    EXPECT_FALSE(engine::MakePrimitive("teapot", vec3(1)));
}

TEST_F(GeometryTest, FlattenedMeshesGiveEachTriangleItsOwnNormal) {
    const MeshData sphere = engine::MakeSphere(0.5f, 8, 6);
    const MeshData flat = sphere.Flattened();
    EXPECT_EQ(flat.triangleCount(), sphere.triangleCount());
    for (size_t t = 0; t < flat.indices.size(); t += 3) {
        // A corner shared by two faces could hold just one normal, so flat shading needs separate
        // corners for each triangle. The three normals should be identical, hence the exact
        // comparison.
        const vec3 n = flat.normals[flat.indices[t]];
        EXPECT_EQ(n, flat.normals[flat.indices[t + 1]]);
        EXPECT_EQ(n, flat.normals[flat.indices[t + 2]]);
    }
}

TEST_F(GeometryTest, FiltersWithTheSameDescriptionShareOneMeshAndFollowChanges) {
    auto* a = engine::GameObject::Create("A")->AddComponent<engine::MeshFilter>();
    auto* b = engine::GameObject::Create("B")->AddComponent<engine::MeshFilter>();
    a->primitive = b->primitive = "box";
    a->size = b->size = vec3(1, 2, 1);
    ASSERT_TRUE(a->data());
    // Equal descriptions must give the very same mesh object, not two equal ones.
    EXPECT_EQ(a->data(), b->data());
    const uint64_t version = a->version();
    EXPECT_EQ(a->data(), a->data());
    EXPECT_EQ(a->version(), version) << "asking again builds nothing";
    a->size = vec3(3, 2, 1);
    // data() is asked before version(), so the mesh has been rebuilt for the new size by the time
    // the version is compared.
    EXPECT_NEAR(a->data()->bounds().size().x, 3.0f, 1e-5f);
    EXPECT_GT(a->version(), version);
    // The other filter still has the old size, so the change must lead to another mesh and not
    // alter the shared one.
    EXPECT_NE(a->data(), b->data());
    a->primitive = "cylinder";
    EXPECT_NEAR(a->data()->bounds().size().y, 2.0f, 1e-5f);

    auto custom = std::make_shared<MeshData>(engine::MakeCone());
    a->SetData(custom);
    // A new size would normally lead to a new mesh; after SetData it must not.
    a->size = vec3(9);
    EXPECT_EQ(a->data(), custom) << "a mesh made in code stays until replaced";
}

TEST_F(GeometryTest, MeshDocumentsLoadAndBadOnesAreRefusedWithALogLine) {
    // Four corners and four faces, three of them on the axis planes and one slanted. It has no
    // normals, so the loader must make them.
    engine::Resources::AddDocument("Meshes/TestWedge", engine::Json::parse(R"({
        "positions": [[0,0,0],[1,0,0],[0,1,0],[0,0,1]],
        "indices": [0,2,1, 0,1,3, 0,3,2, 1,2,3]})"));
    // Index 7 points past the three positions. The next document has two indices, which do not
    // make a whole triangle.
    engine::Resources::AddDocument("Meshes/TestBroken", engine::Json::parse(R"({
        "positions": [[0,0,0],[1,0,0],[0,1,0]], "indices": [0,1,7]})"));
    engine::Resources::AddDocument("Meshes/TestNotTriangles", engine::Json::parse(R"({
        "positions": [[0,0,0],[1,0,0],[0,1,0]], "indices": [0,1]})"));
    auto wedge = engine::LoadMesh("Meshes/TestWedge");
    ASSERT_TRUE(wedge);
    EXPECT_EQ(wedge->triangleCount(), 4u);
    EXPECT_EQ(wedge->normals.size(), wedge->positions.size()) << "normals are made when the document has none";
    // The slanted face's normal points away from the origin.
    bool slanted = false;
    // If corners were shared, their normals would be averaged over neighbouring faces: at (1, 0,
    // 0) the sum is (1, 0, 0), only 0.58 along the slant. One above 0.99 shows that the slanted
    // face has corners of its own.
    for (const vec3& n : wedge->normals)
        if (glm::dot(n, glm::normalize(vec3(1, 1, 1))) > 0.99f) slanted = true;
    EXPECT_TRUE(slanted);

    // Cleared so that the error lines found below come from these two loads.
    errors.clear();
    EXPECT_FALSE(engine::LoadMesh("Meshes/TestBroken"));
    EXPECT_TRUE(LoggedError("Meshes/TestBroken"));
    EXPECT_FALSE(engine::LoadMesh("Meshes/TestNotTriangles"));
    EXPECT_TRUE(LoggedError("Meshes/TestNotTriangles"));

    auto* filter = engine::GameObject::Create("Rock")->AddComponent<engine::MeshFilter>();
    filter->mesh = "Meshes/TestWedge";
    // A filter naming the document gets the same mesh object that LoadMesh returned earlier.
    EXPECT_EQ(filter->data(), wedge);
    filter->mesh = "Meshes/Nothing";
    errors.clear();
    EXPECT_FALSE(filter->data());
    // The message must name the object that asked, so that a wrong path can be traced to its
    // owner.
    EXPECT_TRUE(LoggedError("Rock"));
}

}  // namespace
