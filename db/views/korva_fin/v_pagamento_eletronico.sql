-- Electronic payments as the host's remittance window reads them: with their
-- company, bank and layout.
CREATE OR REPLACE VIEW korva_fin.v_pagamento_eletronico AS
SELECT p.sequencial_pagamento,
       p.codigo_empresa,
       p.data_pagamento,
       p.numero_pagamento,
       p.sequencial_conta_corrente,
       p.situacao,
       p.tipo,
       p.nome_arquivo,
       coalesce(p.remessa_pix, 0) AS remessa_pix,
       e.razao_social AS razao_social_empresa,
       a.codigo_banco,
       b.nome AS nome_banco,
       b.leiaute_pagfor,
       a.codigo_agencia,
       c.numero_conta
  FROM korva_fin.pagamento_eletronico p
  LEFT JOIN korva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
  LEFT JOIN korva_fin.conta_corrente c ON c.sequencial_conta_corrente = p.sequencial_conta_corrente
  LEFT JOIN korva_fin.agencia a ON a.sequencial_agencia = c.sequencial_agencia
  LEFT JOIN korva_fin.banco b ON b.codigo_banco = a.codigo_banco;
