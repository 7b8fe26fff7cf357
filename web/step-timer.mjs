// Ticks every interval from the moment it is enabled, each one scheduled from
// that start, so that late timers do not add up. A tick that was missed (a
// hidden page is throttled, a busy one late) is dropped, not made up: the run
// goes on one tick at a time. Enabling a running timer keeps its phase.
export class StepTimer {
  constructor(interval, onTick) {
    this.interval = interval;
    this.onTick = onTick;
    this.running = false;
    this.handle = undefined;
  }

  enable() {
    if (this.running) return;
    this.running = true;
    this.start = performance.now();
    this.next = 1;
    this.schedule();
  }

  // A new interval; a running timer starts its count again from now.
  setInterval(interval) {
    this.interval = interval;
    if (!this.running) return;
    this.disable();
    this.enable();
  }

  disable() {
    this.running = false;
    clearTimeout(this.handle);
    this.handle = undefined;
  }

  schedule() {
    const due = this.start + this.next * this.interval;
    this.handle = setTimeout(() => this.fire(), Math.max(0, due - performance.now()));
  }

  fire() {
    this.handle = undefined;
    if (!this.running) return;
    const now = performance.now();
    // A timer may wake a fraction of a millisecond early; it waits the rest.
    if (now < this.start + this.next * this.interval) {
      this.schedule();
      return;
    }
    this.next = Math.floor((now - this.start) / this.interval) + 1;
    this.onTick();
    if (this.running && this.handle === undefined) this.schedule();
  }
}

