// The timing writes its turns' reports into the file system in memory, as the browser edition
// does; the real current folder is mounted for the season and the last report it leaves there.
Module['preRun'] = (Module['preRun'] || []).concat(() => {
    FS.mkdir('/cwd');
    FS.mount(NODEFS, {root: process.cwd()}, '/cwd');
    FS.chdir('/cwd');
});
