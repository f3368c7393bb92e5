// Types of the harness pieces that the page's unit tests use too (the real core).
export declare class Core {
  static start(dataHome: string): Promise<Core>;
  readonly databasePath: string;
  send(callText: string): Promise<string>;
  call(cmd: string, args?: Record<string, unknown>): Promise<unknown>;
  stop(): Promise<void>;
}
