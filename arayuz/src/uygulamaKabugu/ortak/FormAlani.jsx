import React, { cloneElement, isValidElement } from 'react';
import { Simge } from './Simge.jsx';

// A labelled field; the control is told where its help and error lines are.
export function FormAlani({ etiket, zorunlu = false, yardim, hata, kontrolId, sinif, stil, children }) {
  const yardimId = yardim ? kontrolId + '-yardim' : null;
  const hataId = hata ? kontrolId + '-hata' : null;
  let kontrol = children;
  if (isValidElement(children)) {
    const aciklayan = [children.props['aria-describedby'], yardimId, hataId].filter(Boolean).join(' ');
    kontrol = cloneElement(children, {
      id: children.props.id ?? kontrolId,
      'aria-describedby': aciklayan || undefined,
      'aria-invalid': hata ? true : children.props['aria-invalid'],
      'aria-required': zorunlu ? true : children.props['aria-required'],
    });
  }
  return (
    <div className={['vt-alan', hata ? 'vt-alan--hatali' : '', sinif || ''].filter(Boolean).join(' ')} style={stil}>
      <label className="vt-alan__etiket" htmlFor={kontrolId}>
        {etiket}
        {zorunlu ? (
          <span className="vt-alan__zorunlu" aria-hidden="true">
            {' *'}
          </span>
        ) : null}
      </label>
      {kontrol}
      {yardim ? (
        <p className="vt-alan__yardim" id={yardimId}>
          {yardim}
        </p>
      ) : null}
      {hata ? (
        <p className="vt-alan__hata" id={hataId} role="alert">
          <Simge ad="uyari" boyut="kucuk" />
          {hata}
        </p>
      ) : null}
    </div>
  );
}
