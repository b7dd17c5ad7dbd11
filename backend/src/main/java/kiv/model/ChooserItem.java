package kiv.model;

import kiv.protocol.Bytes;

/**
 * One item of a chooser: the bytes the program sent, which are what it gets back when the item is chosen, and
 * the text a person sees. Two items are the same item when their bytes are, so a program selects an item by
 * the bytes it added it with, whether or not they are UTF-8.
 */
final class ChooserItem {
    final String bytes;
    private final String text;

    ChooserItem(String bytes) {
        this.bytes = bytes;
        this.text = Bytes.toText(bytes);
    }

    @Override
    public boolean equals(Object other) {
        return other instanceof ChooserItem && ((ChooserItem) other).bytes.equals(bytes);
    }

    @Override
    public int hashCode() {
        return bytes.hashCode();
    }

    @Override
    public String toString() {
        return text;
    }
}
