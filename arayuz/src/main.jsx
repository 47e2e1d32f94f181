import React from 'react';
import { createRoot } from 'react-dom/client';
import Uygulama from './uygulamaKabugu/Uygulama.jsx';
import './uygulama.css';

createRoot(document.getElementById('root')).render(<Uygulama />);
