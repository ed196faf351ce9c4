// fsync in WebAssembly under Node's raw files (NODERAWFS): emscripten's own does nothing there,
// and under ASYNCIFY asks the stream for a mount the raw files do not have, so a save would
// reach its rename before its bytes reached the disk. Node's fsyncSync on Node's descriptor.
mergeInto(LibraryManager.library, {
  fd_sync__deps: ['$SYSCALLS'],
  fd_sync: function(fd) {
    try {
      fs.fsyncSync(SYSCALLS.getStreamFromFD(fd).nfd);
      return 0;
    } catch (e) {
      // WASI's EBADF for a descriptor that is not open, else EIO.
      return e.code === 'EBADF' || e.errno === 8 ? 8 : 29;
    }
  },
});
