-- Linking an advance or a contract title to an incoming invoice (its
-- SEQUENCIAL_NOTA_ENTRADA set) records the part of it the invoice takes in
-- korva_mat.vencimentos_nota: what is still open of the title (its amount
-- less the parts other invoices took, what it paid directly and what the
-- supplier gave back), but never more than the invoice still lacks. A title
-- linked again to the same invoice keeps its row.
CREATE OR REPLACE FUNCTION korva_fin.titulo_pagar_vincula_nota()
RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
    v_aberto numeric;
    v_falta numeric;
BEGIN
    IF NEW.sequencial_nota_entrada IS NULL OR coalesce(NEW.origem, '') NOT IN ('A', 'T')
       OR NEW.sequencial_nota_entrada IS NOT DISTINCT FROM OLD.sequencial_nota_entrada THEN
        RETURN NEW;
    END IF;
    IF EXISTS (SELECT 1 FROM korva_mat.vencimentos_nota v
                WHERE v.sequencial_nota_entrada = NEW.sequencial_nota_entrada
                  AND v.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar) THEN
        RETURN NEW;
    END IF;
    v_aberto := coalesce(NEW.valor, 0)
              - coalesce((SELECT sum(v.valor_pago) FROM korva_mat.vencimentos_nota v
                           WHERE v.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar), 0)
              - pkg_titulo_pagar.valorcompensacaoadiantamento(NEW.sequencial_titulo_pagar)
              - coalesce((SELECT sum(pkg_adiantamento_fornecedor.valor_ressarcimento(a.id_adiantamento_fornecedor))
                            FROM korva_fin.adiantamento_fornecedor a
                           WHERE a.sequencial_titulo_pagar = NEW.sequencial_titulo_pagar), 0);
    SELECT coalesce(n.valor_total, 0)
           - coalesce((SELECT sum(v.valor_pago) FROM korva_mat.vencimentos_nota v
                        WHERE v.sequencial_nota_entrada = n.sequencial_nota_entrada), 0)
      INTO v_falta
      FROM korva_mat.nota_entrada n
     WHERE n.sequencial_nota_entrada = NEW.sequencial_nota_entrada;
    INSERT INTO korva_mat.vencimentos_nota (sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)
    VALUES (NEW.sequencial_nota_entrada, NEW.sequencial_titulo_pagar,
            greatest(least(v_aberto, coalesce(v_falta, v_aberto)), 0));
    RETURN NEW;
END
$$;

CREATE OR REPLACE TRIGGER titulo_pagar_vincula_nota
    AFTER UPDATE OF sequencial_nota_entrada ON korva_fin.titulo_pagar
    FOR EACH ROW EXECUTE FUNCTION korva_fin.titulo_pagar_vincula_nota();
