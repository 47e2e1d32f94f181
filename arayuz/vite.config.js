import { fileURLToPath } from 'node:url';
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

const ortak = (ad) => fileURLToPath(new URL('./src/uygulamaKabugu/ortak/' + ad, import.meta.url));

export default defineConfig({
  // The screens compile against our JSX runtime, which hands inline styles to shared class rules.
  plugins: [kitEklentisi, react({ jsxImportSource: 'zr-jsx' })],
  resolve: {
    alias: [
      { find: /^zr-jsx\/jsx-runtime$/, replacement: ortak('jsxCalismasi.js') },
      { find: /^zr-jsx\/jsx-dev-runtime$/, replacement: ortak('jsxGelistirmeCalismasi.js') },
    ],
  },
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
