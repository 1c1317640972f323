/*
 * Checks how panels borrow backgrounds from the queue of their UI root and give them back. Showing
 * a panel takes the background at the front of the queue, or a new clone when the queue is empty,
 * and puts it one sorting order below the panel; hiding the panel returns it. The tests create the
 * root first, then the panels, and usually run some frames so that the panels have started before
 * they are shown. They let a second pass before most checks, because a background may still be
 * fading until then.
 */
#include <map>
#include <set>
#include <sstream>

#include "tests/packages/ui/PanelTestSupport.h"

using namespace engine;
using namespace Ostrel::UI;
using namespace paneltest;

namespace {

class BackgroundQueueTest : public PanelTest {
protected:
    // Lets one test build several UIs in turn. The canvas is destroyed at once so that its
    // backgrounds are not counted with those of the next UI, and the pointers are cleared because
    // their objects are gone. The null check allows a call before the first root exists.
    void Clear() {
        if (rootCanvas) Object::DestroyImmediate(rootCanvas->gameObject());
        rootCanvas = nullptr;
        root = nullptr;
        hooks.clear();
    }

    // Every visible panel holds its own background, on screen just below it; no other
    // background is on screen; the rest wait in the queue, each once.
    void ExpectConsistent(const std::vector<RecordingPanel*>& panels, const std::string& where) {
        SCOPED_TRACE(where);
        // Collects backgrounds by address, so a failed insert means that two panels hold the same
        // object.
        std::set<UIBackground*> lent;
        for (RecordingPanel* p : panels) {
            UIPanel* u = p->UiElement();
            if (!u->isVisible) {
                EXPECT_FALSE(u->bg) << p->gameObject()->name();
                continue;
            }
            // Ends this helper when there is no background, since the next lines dereference it.
            // The calling test still goes on.
            ASSERT_TRUE(u->bg) << p->gameObject()->name();
            EXPECT_TRUE(OnScreen(u->bg.get())) << p->gameObject()->name();
            EXPECT_FLOAT_EQ(u->bg->uiElement->canvasGroup()->alpha(), 1.0f) << p->gameObject()->name();
            // A panel canvas sorted at 10 needs its background at 9, which places it behind that
            // panel but in front of panels with lower orders.
            EXPECT_EQ(u->bg->canvas->sortingOrder(), u->canvas()->sortingOrder() - 1);
            EXPECT_TRUE(lent.insert(u->bg.get()).second) << "one background lent twice";
        }
        EXPECT_EQ(BackgroundsOnScreen(), static_cast<int>(lent.size()));
        std::set<UIBackground*> queued;
        for (auto& b : root->backgroundQueue) {
            ASSERT_TRUE(b);
            EXPECT_TRUE(queued.insert(b.get()).second) << "queued twice";
            EXPECT_EQ(lent.count(b.get()), 0u) << "lent and queued";
        }
        // No background may get lost: each existing one is either lent or queued. With two in
        // existence and one panel shown, this is 1 + 1 = 2.
        EXPECT_EQ(queued.size() + lent.size(), AllBackgrounds().size());
    }
};

// The order in the queue matters because borrowing starts at the front: the clone is lent first
// and the template second.
TEST_F(BackgroundQueueTest, InitQueuesOneCloneThenTheTemplateAllHidden) {
    MakeRoot();
    Frames(1);
    ASSERT_EQ(root->backgroundQueue.size(), 2u);
    EXPECT_NE(root->backgroundQueue[0].get(), root->background.get());
    EXPECT_EQ(root->backgroundQueue[1].get(), root->background.get());
    EXPECT_EQ(root->backgroundQueue[0]->gameObject()->transform()->parent(), rootCanvas->transform());
    EXPECT_EQ(BackgroundsOnScreen(), 0);
    for (auto& b : root->backgroundQueue) EXPECT_FALSE(b->uiElement->isVisible);
}

TEST_F(BackgroundQueueTest, PanelsBorrowTheCloneThenTheTemplateThenANewClone) {
    MakeRoot();
    // Taken from the queue before a panel is shown, because borrowing removes the entry.
    UIBackground* clone = root->backgroundQueue[0].get();
    UIBackground* templ = root->background.get();
    RecordingPanel* a = MakePanel("A", 10);
    RecordingPanel* b = MakePanel("B", 20, [](UIPanel& u) {
        u.newColorBackground = true;
        u.backgroundColor = Color(0.2f, 0.1f, 0, 0.8f);
    });
    RecordingPanel* c = MakePanel("C", 30);
    Frames(2);
    a->Show();
    b->Show();
    c->Show();
    Seconds(1);
    EXPECT_EQ(a->UiElement()->bg.get(), clone);
    EXPECT_EQ(b->UiElement()->bg.get(), templ);
    // The queue held two backgrounds and both are lent by now, so the third panel gets a newly
    // made one and the total rises to 3.
    UIBackground* third = c->UiElement()->bg.get();
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, clone);
    EXPECT_NE(third, templ);
    EXPECT_EQ(AllBackgrounds().size(), 3u);
    EXPECT_EQ(b->UiElement()->bg->bgImg->color(), Color(0.2f, 0.1f, 0, 0.8f));
    EXPECT_EQ(a->UiElement()->bg->bgImg->color(), Color(0, 0, 0, 0.6f));
    ExpectConsistent({a, b, c}, "three shown");

    // A background lent with a new colour goes back to its own colour for the next panel.
    b->Hide();
    // Once B is hidden, the template is the one background in the queue, since A and C keep
    // theirs. D therefore has to receive it, and no fourth is made.
    Seconds(1);
    RecordingPanel* d = MakePanel("D", 40);
    Frames(2);
    d->Show();
    Seconds(1);
    EXPECT_EQ(d->UiElement()->bg.get(), templ);
    EXPECT_EQ(templ->bgImg->color(), Color(0, 0, 0, 0.6f));
    ExpectConsistent({a, b, c, d}, "template lent again");
}

// Two panels opened and closed in any order, with and without frames between the requests.
TEST_F(BackgroundQueueTest, NoBackgroundStaysOnScreenWithoutItsPanel) {
    // In these scripts a letter with + shows that panel and one with - hides it, "." runs a single
    // frame, and "~" lets a second pass and then checks the state. Neighbouring requests without a
    // dot or tilde fall in the same frame. The scripts include reopening a panel during its hide,
    // hiding panels that were not shown and showing one twice.
    const char* scripts[] = {
        "A+ ~ B+ ~ A- ~ B- ~",
        "A+ ~ B+ ~ B- ~ A- ~",
        "A+ B+ A- B- ~",
        "A+ . A- . A+ . B+ ~ A- B- ~",
        "A+ ~ A- . B+ . A+ ~ B- ~ A- ~",
        "B+ A+ ~ A- A+ . B- B+ ~ A- B- ~",
        "A- B- A+ A+ ~ B- A- ~",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        Clear();  // a clean UI per script
        MakeRoot();
        std::map<char, RecordingPanel*> panels{{'A', MakePanel("A", 10)}, {'B', MakePanel("B", 20)}};
        Frames(2);
        std::istringstream in(script);
        std::string op;
        while (in >> op) {
            if (op == "~") {
                Seconds(1);
                // Checked after the wait and not after a single frame, because a background in the
                // middle of its fade does not have full alpha yet.
                ExpectConsistent({panels['A'], panels['B']}, op);
            } else if (op == ".") {
                Frames(1);
            } else if (op[1] == '+') {
                panels[op[0]]->Show();
            } else {
                panels[op[0]]->Hide();
            }
        }
        // Each script ends with both panels hidden, so nothing may be left on screen.
        EXPECT_EQ(BackgroundsOnScreen(), 0);
    }
}

TEST_F(BackgroundQueueTest, APanelThatGoesAwayWhileShownGivesItsBackgroundBack) {
    struct Case {
        const char* name;
        // Takes the panel away without calling Hide(), so the background has to be returned by the
        // panel's own destruction or deactivation.
        std::function<void(RecordingPanel*)> remove;
        bool comesBack;
    };
    const Case cases[] = {
        {"destroyed", [](RecordingPanel* p) { Object::Destroy(p->gameObject()); }, false},
        {"destroyed now", [](RecordingPanel* p) { Object::DestroyImmediate(p->gameObject()); }, false},
        {"its panel component destroyed", [](RecordingPanel* p) { Object::Destroy(p->UiElement()); }, false},
        {"deactivated", [](RecordingPanel* p) { p->gameObject()->SetActive(false); }, true},
        {"its parent deactivated", [](RecordingPanel* p) { p->transform()->parent()->gameObject()->SetActive(false); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Clear();
        MakeRoot();
        // An extra level between the canvas and the panel, so that one case can deactivate the
        // parent without touching the other panel.
        GameObject* holder = GameObject::Create("Holder", rootCanvas->transform());
        holder->AddComponent<RectTransform>();
        RecordingPanel* p = MakePanel("P", 10, {}, holder->transform());
        RecordingPanel* other = MakePanel("Other", 20);
        Frames(2);
        p->Show();
        other->Show();
        Seconds(1);
        ASSERT_EQ(BackgroundsOnScreen(), 2);
        // The raw pointer cannot tell whether its object still exists after the removal; this
        // reference can.
        Ref<RecordingPanel> ref(p);
        c.remove(p);
        Seconds(1);
        EXPECT_EQ(BackgroundsOnScreen(), 1);  // only the other panel's
        // Both backgrounds were lent before the removal, so a single entry means that one came
        // back and was queued once.
        EXPECT_EQ(root->backgroundQueue.size(), 1u);
        if (c.comesBack) {
            // Activates the panel and its holder in both cases; the call for the one that was not
            // switched off changes nothing. The panel was still visible when it was switched off,
            // so it has to borrow again without a new Show().
            p->gameObject()->SetActive(true);
            holder->SetActive(true);
            Seconds(1);
            ExpectConsistent({p, other}, "back");
            EXPECT_EQ(BackgroundsOnScreen(), 2);
            p->Hide();
            Seconds(1);
            ExpectConsistent({p, other}, "hidden after");
        } else if (ref) {
            // The UIPanel of p is gone here even if its RecordingPanel survived, so p is left out
            // of the check.
            ExpectConsistent({other}, "after");
        }
    }
}

TEST_F(BackgroundQueueTest, ABackgroundDestroyedWhileLentIsNotLentAgain) {
    MakeRoot();
    RecordingPanel* a = MakePanel("A", 10);
    Frames(2);
    a->Show();
    Seconds(1);
    Object::Destroy(a->UiElement()->bg->gameObject());
    // Destroy takes effect later, unlike DestroyImmediate, so a frame has to pass before the panel
    // is hidden.
    Frames(1);
    a->Hide();  // nothing to give back
    Seconds(1);
    a->Show();
    Seconds(1);
    // The panel must drop its dead reference and borrow another background from the queue.
    ASSERT_TRUE(a->UiElement()->bg);
    EXPECT_TRUE(OnScreen(a->UiElement()->bg.get()));
    EXPECT_EQ(BackgroundsOnScreen(), 1);
}

TEST_F(BackgroundQueueTest, GivingABackgroundBackTwiceQueuesItOnce) {
    MakeRoot();
    Frames(1);
    UIBackground* b = root->GetBackgroundPanel();
    root->HideBackgroundPanel(b, true);
    root->HideBackgroundPanel(b, true);
    // Taking one of the two leaves 1, the first return makes it 2 again, and the second return
    // must not make it 3.
    EXPECT_EQ(root->backgroundQueue.size(), 2u);
    // The two calls take different backgrounds, as the queue holds two separate ones.
    EXPECT_NE(root->GetBackgroundPanel(), root->GetBackgroundPanel());
}

TEST_F(BackgroundQueueTest, AuthoringErrorsAreLoggedAndPanelsStillShow) {
    {
        SCOPED_TRACE("no template");
        MakeRoot(false);
        EXPECT_TRUE(logs.Contains(LogType::Error, "No background attached"));
        EXPECT_TRUE(root->backgroundQueue.empty());
        RecordingPanel* p = MakePanel("P", 10);
        Frames(2);
        p->Show();
        Seconds(1);
        EXPECT_TRUE(p->IsVisible());
        EXPECT_FALSE(p->UiElement()->bg);
    }
    {
        SCOPED_TRACE("no root");
        // Removes the messages of the block above, so that the search below cannot match an older
        // one.
        logs.Clear();
        // This canvas has no UI root above it. The root of the previous block still exists but is
        // not an ancestor, so it does not count for this panel.
        GameObject* lone = GameObject::Create("LoneCanvas");
        lone->AddComponent<RectTransform>();
        lone->AddComponent<Canvas>();
        RecordingPanel* p = MakePanel("Lone", 10, {}, lone->transform());
        Frames(2);
        p->Show();
        Seconds(1);
        EXPECT_TRUE(logs.Contains(LogType::Error, "Cannot find UiManager"));
        EXPECT_TRUE(p->IsVisible());
        EXPECT_TRUE(p->UiElement()->canvas()->enabled());
    }
    {
        SCOPED_TRACE("backgrounds switched off");
        Clear();
        logs.Clear();
        {
            // Holds back the start of the new components until the block ends, so that
            // isUseBackground is already false when the root initialises. Without the batch, the
            // root would start with its default and report the missing background.
            Lifecycle::Batch batch;
            rootCanvas = MakeCanvas("UIRoot2");
            root = rootCanvas->gameObject()->AddComponent<TestRoot>();
            root->isUseBackground = false;
        }
        EXPECT_FALSE(logs.Contains(LogType::Error, "No background attached"));
        EXPECT_TRUE(root->backgroundQueue.empty());
    }
}

TEST_F(BackgroundQueueTest, ABackgroundMadeOfAPanelBorrowsNoBackgroundItself) {
    // Registered before MakeRoot(), which fills the queue with the first backgrounds. This one
    // carries a UIPanel, the same component that borrows backgrounds, so showing it could ask for
    // another background, and that one for yet another.
    Resources::RegisterPrefab("TestDimBackground", [] {
        auto* go = GameObject::Create("PanelDim");
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>()->SetOverrideSorting(true);
        go->AddComponent<Image>();
        auto* e = go->AddComponent<UIPanel>();  // useBackground is on by default
        e->inAnimations = FadeAnim(AnimationType::In, 0, 0.125f);
        e->outAnimations = FadeAnim(AnimationType::Out, 0, 0.125f);
        go->AddComponent<UIBackground>();
        return go;
    });
    MakeRoot();
    RecordingPanel* a = MakePanel("A", 10);
    Frames(2);
    a->Show();
    Seconds(1);
    // Still the clone and the template; a background that borrowed one for itself would take a
    // second entry from the queue.
    EXPECT_EQ(AllBackgrounds().size(), 2u);
    ExpectConsistent({a}, "shown");
    a->Hide();
    Seconds(1);
    EXPECT_EQ(BackgroundsOnScreen(), 0);
}

TEST_F(BackgroundQueueTest, APanelVisibleFromTheStartHoldsABackgroundUnlessHiddenBefore) {
    MakeRoot();
    // startHidden is changed in the setup callback because the panel reads it when it starts, in
    // the frames below.
    RecordingPanel* shown = MakePanel("Shown", 10, [](UIPanel& u) { u.startHidden = false; });
    RecordingPanel* early = MakePanel("Early", 20, [](UIPanel& u) { u.startHidden = false; });
    // An explicit hide before the start wins over startHidden = false, so this panel must not
    // become visible or borrow a background when it starts.
    early->UiElement()->Hide(true);  // by code that runs before the panel's start
    Frames(2);
    EXPECT_TRUE(shown->IsVisible());
    ASSERT_TRUE(shown->UiElement()->bg);
    EXPECT_FALSE(early->UiElement()->bg);
    // Being visible from the start and being hidden before it both leave no entry in the hook
    // record.
    EXPECT_TRUE(hooks.empty());
    ExpectConsistent({shown, early}, "start");
}

}  // namespace
