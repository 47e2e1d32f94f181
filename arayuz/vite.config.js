import { defineConfig } from 'vite';
import react from '@vitejs/plugin-react';
import { kitiOlustur } from './araclar/kit-olustur.mjs';

// The kit script is assembled from its sections before every build and test run.
const kitEklentisi = {
  name: 'drovalis-kit',
  buildStart() {
    kitiOlustur();
  },
};

export default defineConfig({
  plugins: [kitEklentisi, react()],
  build: {
    target: 'es2022',
    sourcemap: false,
    assetsInlineLimit: 0,
  },
  test: {
    globalSetup: ['./araclar/test-hazirligi.mjs'],
    include: ['src/**/*.test.{js,jsx}', 'kit/**/*.test.js', 'araclar/**/*.test.mjs'],
  },
});
