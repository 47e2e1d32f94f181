import React, { useEffect } from 'react';

// The frame of the application; the firm screens mount here as they are built.
export default function Uygulama() {
  useEffect(() => {
    document.documentElement.dataset.zrHazir = '1';
  }, []);
  return (
    <main className="zr-uygulama" id="zr-ana">
      <h1 className="zr-baslik">D Ezadez</h1>
      <p>ÖKC Z raporu ve muhasebe fişi</p>
    </main>
  );
}
