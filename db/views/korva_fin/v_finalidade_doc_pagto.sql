-- The DOC purposes of a paying bank.
CREATE OR REPLACE VIEW korva_fin.v_finalidade_doc_pagto AS
SELECT c.codigo AS finalidade_doc, c.descricao AS descricao_finalidade_doc, c.codigo_banco
  FROM korva_fin.codigo_pagamento_banco c
 WHERE c.lista = 'D';
