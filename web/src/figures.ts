// Figures as the planning windows show them: spectators and money in groups of three digits,
// coefficients to three decimals; the core's texts keep every digit, shown in the tooltip.

export type FigureStyle = 'asIs' | 'grouped' | 'threeDecimals' | 'figuresInText';

// A no-break space, so that a wrapped line never splits a figure.
const kGroupSpace = '\u00a0';

const isDigit = (c: string | undefined) => c !== undefined && c >= '0' && c <= '9';
const allDigits = (text: string) => /^[0-9]+$/.test(text);
// A letter of any script or a digit.
const isWordChar = (c: string | undefined) =>
  c !== undefined && (isDigit(c) || /[A-Za-z]/.test(c) || c.charCodeAt(0) >= 0x80);

function groupDigits(digits: string): string {
  let out = '';
  for (let i = 0; i < digits.length; ++i) {
    if (i > 0 && (digits.length - i) % 3 === 0) out += kGroupSpace;
    out += digits[i];
  }
  return out;
}

// "-114894" -> "-114 894"; anything but a whole number stays as it is.
export function groupedThousands(text: string): string {
  const negative = text.startsWith('-');
  const digits = negative ? text.slice(1) : text;
  return allDigits(digits) ? (negative ? '-' : '') + groupDigits(digits) : text;
}

// The digits with one added in the last place, carried.
function roundedUp(digits: string): string {
  const chars = [...digits];
  for (let i = chars.length - 1; i >= 0; --i) {
    if (chars[i] !== '9') {
      chars[i] = String(Number(chars[i]) + 1);
      return chars.join('');
    }
    chars[i] = '0';
  }
  return `1${chars.join('')}`;
}

// Rounded half away from zero on its digits, always three places: "2,4" -> "2,400".
export function threeDecimals(text: string): string {
  const negative = text.startsWith('-');
  const number = negative ? text.slice(1) : text;
  const comma = number.indexOf(',');
  const whole = comma < 0 ? number : number.slice(0, comma);
  const fraction = comma < 0 ? '' : number.slice(comma + 1);
  if (!allDigits(whole) || (comma >= 0 && !allDigits(fraction))) return text;
  let digits = whole + fraction.slice(0, 3).padEnd(3, '0');
  if (fraction.length > 3 && fraction[3]! >= '5') digits = roundedUp(digits);
  const wholeSize = digits.length - 3;
  return `${negative ? '-' : ''}${digits.slice(0, wholeSize)},${digits.slice(wholeSize)}`;
}

// Every whole number of four digits or more in a sentence, grouped; digits of a decimal, a
// dotted stadium size or a word stay as they are.
export function groupedFiguresIn(sentence: string): string {
  let out = '';
  let i = 0;
  while (i < sentence.length) {
    if (!isDigit(sentence[i])) {
      out += sentence[i++];
      continue;
    }
    let end = i;
    while (end < sentence.length && isDigit(sentence[end])) ++end;
    const run = sentence.slice(i, end);
    const before = i > 0 ? sentence[i - 1] : ' ';
    // A hyphen after a letter joins the digits to the word ("Зенит-2000").
    const hyphened = before === '-' && i > 1 && isWordChar(sentence[i - 2]);
    const separator = sentence[end];
    const afterSeparator =
      end + 1 < sentence.length &&
      (separator === ',' || separator === '.') &&
      isDigit(sentence[end + 1]);
    const inWord = isWordChar(before) || hyphened || isWordChar(sentence[end]);
    const partOfNumber = before === ',' || before === '.' || afterSeparator;
    out += run.length >= 4 && !inWord && !partOfNumber ? groupDigits(run) : run;
    i = end;
  }
  return out;
}

export function shownFigure(text: string, style: FigureStyle): string {
  switch (style) {
    case 'grouped':
      return groupedThousands(text);
    case 'threeDecimals':
      return text.includes(',') ? threeDecimals(text) : groupedThousands(text);
    case 'figuresInText':
      return groupedFiguresIn(text);
    case 'asIs':
      return text;
  }
}
