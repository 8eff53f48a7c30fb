import QtQuick
import Ludora

// One row of a story table as an illustrated, narrated story (StoryBook).
StoryBook {
    title: {{ChineseName}}
    pageList: [
        { pictures: {{@e1}}, text: {{@s1}} },
        { pictures: {{@e2}}, text: {{@s2}} },
        { pictures: {{@e3}}, text: {{@s3}} },
        { pictures: {{@e4}}, text: {{@s4}} },
        { pictures: {{@e5}}, text: {{@s5}} }
    ]
}
