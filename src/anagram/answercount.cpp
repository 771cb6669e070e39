#include "anagram/answercount.h"

#include <cstring>
#include <utility>

namespace {

constexpr int SHORTEST_ANSWER = 3;
constexpr size_t MOST_LETTERS = 15;

struct AnswerCount {
    int found = 0;
    int limit = 0;
    int longest = 0;  // the longest answers counted
};

// Extends the `length` letters already chosen by each distinct letter of
// `rest`, walking down from `chain`, the tree's letters at the next position.
void countFrom(const WordTree* tree, const WordTreeNode* chain, char* rest, size_t restLength,
               int length, AnswerCount* count) {
    for (size_t i = 0; i < restLength && count->found <= count->limit; ++i) {
        // The same letter at the same position spells the same words again.
        if (memchr(rest, rest[i], i) != nullptr) continue;
        const WordTreeNode* node = wordTreeChild(tree, chain, rest[i]);
        if (node == nullptr) continue;
        if (length + 1 >= SHORTEST_ANSWER && node->endsWord != 0) ++count->found;
        const WordTreeNode* follower = wordTreeFollower(tree, node);
        if (follower == nullptr || restLength == 1 || length + 1 == count->longest) continue;
        // The chosen letter leaves the rest for the deeper walk, and comes back.
        std::swap(rest[i], rest[restLength - 1]);
        countFrom(tree, follower, rest, restLength - 1, length + 1, count);
        std::swap(rest[i], rest[restLength - 1]);
    }
}

}  // namespace

int countSubAnagrams(const WordTree* tree, const char* letters, int limit) {
    char rest[MOST_LETTERS + 1];
    size_t length = strnlen(letters, MOST_LETTERS);
    memcpy(rest, letters, length);
    rest[length] = '\0';
    // In a big list most seeds have too many answers of the shortest length
    // alone, and those are counted within the few nodes near the root, which
    // the processor keeps at hand: only a seed that passes that count is
    // walked to its deeper, far-flung letters.
    AnswerCount shortest;
    shortest.limit = limit;
    shortest.longest = SHORTEST_ANSWER;
    countFrom(tree, wordTreeRoot(tree), rest, length, 0, &shortest);
    if (shortest.found > limit) return shortest.found;
    AnswerCount count;
    count.limit = limit;
    count.longest = static_cast<int>(length);
    countFrom(tree, wordTreeRoot(tree), rest, length, 0, &count);
    return count.found;
}
