-- Stand-in: the IVA withheld from a title paid at a date: the title's value
-- times the withholding share of the title's company (0 without one). The
-- transaction and the last flag are accepted for the callers' sake.
CREATE OR REPLACE FUNCTION pkg_comprovante_retencao_iva.valor_retencao_titulo(
    p_sequencial_titulo_pagar numeric, p_data_base date, p_id_transacao_pagamento numeric, p_flag numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT t.valor * r.percentual_retencao / 100
                       FROM korva_fin.titulo_pagar t
                       JOIN korva_fis.parametro_retencao_iva r ON r.codigo_empresa = t.codigo_empresa
                      WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar), 0)
$$;
