// Text building: 50,000 joins of a two-byte text onto a growing text.
let text = "";
let i = 0;
while (i < 50000) {
    text += "ab";
    i++;
}
console.log(text.length);
