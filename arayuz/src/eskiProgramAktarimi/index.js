export * from './kurallar.js';
export { eskiProgramAktarimi } from './eskiAktarimServisi.js';
export { useEskiProgramAktarimi } from './kancalar.js';
export { EskiAktarimPenceresi } from './EskiAktarimPenceresi.jsx';
export { EskiProgramKarti } from './EskiProgramKarti.jsx';
