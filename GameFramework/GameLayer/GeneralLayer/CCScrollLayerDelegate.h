// What a paged scroll layer tells the screen that holds it: a touch inside it has turned into a slide, and an
// animated page move (a `moveToPage`, or the snap after every touch) has ended on the current page. Both do
// nothing unless overridden. Screens inherit this beside their own layer class.
#pragma once

class CCScrollLayer;

class CCScrollLayerDelegate {
public:
    virtual ~CCScrollLayerDelegate() = default;
    virtual void scrollLayerScrollingStarted(CCScrollLayer* sender) { (void)sender; }
    virtual void scrollLayerScrolledToPageNumber(CCScrollLayer* sender, unsigned int page) {
        (void)sender;
        (void)page;
    }
};
