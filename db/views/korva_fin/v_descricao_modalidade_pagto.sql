-- The modality codes of a paying bank (column names as the windows read them).
CREATE OR REPLACE VIEW korva_fin.v_descricao_modalidade_pagto AS
SELECT c.codigo AS modalidade_pagamento,
       c.descricao AS descricao_modalidade,
       c.codigo_banco,
       c.tipo,
       c.envia_observacao AS eviar_observacao
  FROM korva_fin.codigo_pagamento_banco c
 WHERE c.lista = 'M';
